/*
 * Finds a sound by its resource path and works out its length from the first 44 bytes of its file,
 * without reading the samples. LoadClip answers from the cache when it can; otherwise it locates
 * the file, has WaveHeader compute the seconds and stores the clip under the path. A damaged file
 * is stored as null, so its error is logged once, while a missing one is not stored and is looked
 * for again at the next call.
 */
#include "platform/audio/AudioClip.h"

#include <fmt/core.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

struct ClipCache {
    std::map<std::string, ClipPtr> clips;
};

/// The plain header that the bake step writes: the format, and then the samples.
class WaveHeader {
public:
    explicit WaveHeader(const std::filesystem::path& file) {
        // A short file leaves zeros in the rest, so one under 40 bytes fails a tag check in
        // Seconds.
        std::ifstream(file, std::ios::binary).read(m_bytes.data(), std::ssize(m_bytes));
    }

    std::optional<float> Seconds() const {
        if (Tag(kKindAt) != "WAVE" || Tag(kDataTagAt) != "data" || Number(kByteRateAt) == 0) return std::nullopt;
        // 160000 bytes of samples at 64000 bytes a second last 2.5 seconds.
        return static_cast<float>(Number(kDataSizeAt)) / static_cast<float>(Number(kByteRateAt));
    }

private:
    static constexpr int kKindAt = 8;
    static constexpr int kByteRateAt = 28;
    static constexpr int kDataTagAt = 36;
    static constexpr int kDataSizeAt = 40;
    static constexpr int kFieldSize = 4;

    std::string_view Tag(int offset) const { return {&m_bytes[offset], kFieldSize}; }

    std::uint32_t Number(int offset) const {
        std::uint32_t number = 0;
        // The lowest byte comes first in the file, so the loop starts from the last: 00 FA 00 00
        // gives 0xFA00, or 64000.
        for (int i = kFieldSize - 1; i >= 0; --i)
            number = number << 8 | static_cast<unsigned char>(m_bytes[offset + i]);
        return number;
    }

    std::array<char, kDataSizeAt + kFieldSize> m_bytes{};
};

}  // namespace

ClipPtr LoadClip(const std::string& path) {
    auto& clips = Slot<ClipCache>().clips;
    if (const auto cached = clips.find(path); cached != clips.end()) return cached->second;

    const auto file = TheResources().Locate("sounds", path, ".wav");
    if (!file) return nullptr;
    const auto length = WaveHeader(*file).Seconds();
    if (!length) {
        Log::Error(fmt::format("The sound {} is damaged.", file->string()));
        return clips[path] = nullptr;
    }
    // Without a slash, rfind gives npos, which wraps to 0 when 1 is added, so the whole path
    // becomes the name.
    return clips[path] = std::make_shared<AudioClip>(AudioClip{path.substr(path.rfind('/') + 1), *length, *file});
}

}  // namespace platform

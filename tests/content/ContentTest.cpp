#include <algorithm>
#include <cstring>

#include "platform/audio/AudioClip.h"
#include "platform/json/Record.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Templates.h"
#include "platform/storage/Files.h"
#include "support/RuntimeTest.h"

using namespace platform;

namespace {

class ContentTest : public RuntimeTest {
protected:
    /// The resource paths of the files of one kind that lie in `folder` or below it.
    std::vector<std::string> Paths(const std::string& kind, const std::string& folder = "") const {
        const auto root = environment.contentDir / kind;
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(root).replace_extension());
        }
        EXPECT_FALSE(paths.empty());
        return paths;
    }

    static std::vector<std::int16_t> SamplesOf(const AudioClip& clip) {
        constexpr std::size_t kHeaderSize = 44;
        const std::string bytes = ReadFile(clip.file).value();
        std::vector<std::int16_t> samples((bytes.size() - kHeaderSize) / sizeof(std::int16_t));
        std::memcpy(samples.data(), bytes.data() + kHeaderSize, samples.size() * sizeof(std::int16_t));
        return samples;
    }
};

TEST_F(ContentTest, EveryPieceOfTheKitStandsByItself) {
    for (const std::string& path : Paths("templates", "Kit")) {
        EXPECT_NO_THROW(TheTemplates().Instantiate(path)) << path;
    }
    Step();
}

TEST_F(ContentTest, EveryAliasLeadsToSomething) {
    for (const std::string& name : Paths("aliases")) {
        const std::string text = TheResources().ReadText("aliases", name, ".json").value();
        const auto aliases = FromJsonText<std::map<std::string, std::string>>(text).value();
        for (const auto& [alias, target] : aliases) {
            EXPECT_TRUE(TheResources().LoadSprite(alias) || LoadClip(alias) ||
                        TheResources().Locate("templates", alias, ".xml"))
                << name << ": " << alias << " names " << target;
        }
    }
}

TEST_F(ContentTest, EverySoundIsAudibleSoftAndFreeOfClicksAtItsEnds) {
    constexpr int kFullScale = 32768;
    for (const std::string& path : Paths("sounds")) {
        const ClipPtr clip = LoadClip(path);
        ASSERT_TRUE(clip) << path;
        const auto samples = SamplesOf(*clip);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        const int peak = std::max<int>(-lowest, highest);
        EXPECT_GT(peak, kFullScale / 20) << path;
        EXPECT_LT(peak, kFullScale / 2) << path;
        // A loop ends where it begins; any other clip begins and ends at rest.
        EXPECT_LT(std::abs(samples.front() - samples.back()), kFullScale / 200) << path;
    }
}

}  // namespace

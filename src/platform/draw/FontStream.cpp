#include "platform/draw/FontStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>

namespace platform {
namespace {

class FontFile {
public:
    FontFile(int descriptor, Sint64 size) : m_descriptor(descriptor), m_size(size) {}
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;
    ~FontFile() { close(m_descriptor); }

    Sint64 Size() const { return m_size; }
    Sint64& At() { return m_at; }

    /// Up to `bytes` from the place it is at, which moves past them.
    std::size_t Read(std::uint8_t* into, std::size_t bytes) {
        std::size_t done = 0;
        while (done < bytes) {
            const Sint64 start = m_at - m_at % kBlockBytes;
            const Block* block = BlockAt(start);
            if (!block || m_at - start >= block->length) break;
            const auto piece = std::min(bytes - done, static_cast<std::size_t>(block->length - (m_at - start)));
            std::memcpy(into + done, block->bytes.data() + (m_at - start), piece);
            done += piece;
            m_at += static_cast<Sint64>(piece);
        }
        return done;
    }

private:
    static constexpr Sint64 kBlockBytes = 16 * 1024;
    /// An outline's offset, its instructions and the shared pieces they call on lie apart.
    static constexpr std::size_t kBlocks = 4;

    struct Block {
        Sint64 start = -1;
        Sint64 length = 0;
        std::array<std::uint8_t, kBlockBytes> bytes{};
    };

    /// The oldest block gives way to one not kept.
    const Block* BlockAt(Sint64 start) {
        for (const Block& block : m_blocks) {
            if (block.start == start) return &block;
        }
        Block& block = m_blocks[m_next];
        const Sint64 length = ReadWhole(block, start);
        if (length <= 0) {
            // The block that was there is gone; it is read again when asked for.
            block.start = -1;
            return nullptr;
        }
        m_next = (m_next + 1) % kBlocks;
        block.start = start;
        block.length = length;
        return &block;
    }

    /// As much of the block as the file holds from `start`, through interruptions and short reads; 0 past the end,
    /// and below 0 when the file cannot be read.
    Sint64 ReadWhole(Block& block, Sint64 start) const {
        Sint64 length = 0;
        while (length < kBlockBytes) {
            const ssize_t read = pread(m_descriptor, block.bytes.data() + length, kBlockBytes - length, start + length);
            if (read < 0 && errno == EINTR) continue;
            if (read < 0) return length > 0 ? length : -1;
            if (read == 0) break;
            length += read;
        }
        return length;
    }

    int m_descriptor;
    Sint64 m_size;
    Sint64 m_at = 0;
    std::array<Block, kBlocks> m_blocks;
    std::size_t m_next = 0;
};

FontFile& FileOf(SDL_RWops* stream) {
    return *static_cast<FontFile*>(stream->hidden.unknown.data1);
}

Sint64 SizeOf(SDL_RWops* stream) {
    return FileOf(stream).Size();
}

Sint64 Seek(SDL_RWops* stream, Sint64 offset, int whence) {
    FontFile& file = FileOf(stream);
    const Sint64 from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? file.At() : file.Size();
    if (from + offset < 0) return SDL_SetError("a seek before the start of a font");
    return file.At() = from + offset;
}

std::size_t Read(SDL_RWops* stream, void* into, std::size_t size, std::size_t count) {
    if (size == 0) return 0;
    return FileOf(stream).Read(static_cast<std::uint8_t*>(into), size * count) / size;
}

std::size_t Write(SDL_RWops* /*stream*/, const void* /*from*/, std::size_t /*size*/, std::size_t /*count*/) {
    SDL_SetError("a font is not written");
    return 0;
}

int Close(SDL_RWops* stream) {
    const std::unique_ptr<FontFile> file(&FileOf(stream));
    SDL_FreeRW(stream);
    return 0;
}

}  // namespace

SDL_RWops* OpenFontStream(const std::filesystem::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    struct stat status {};
    SDL_RWops* stream = fstat(descriptor, &status) == 0 ? SDL_AllocRW() : nullptr;
    if (!stream) {
        close(descriptor);
        return nullptr;
    }
    stream->size = SizeOf;
    stream->seek = Seek;
    stream->read = Read;
    stream->write = Write;
    stream->close = Close;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = std::make_unique<FontFile>(descriptor, status.st_size).release();
    return stream;
}

}  // namespace platform

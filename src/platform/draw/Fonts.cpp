#include "platform/draw/Fonts.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "platform/draw/SdlHandles.h"

namespace platform {
namespace {

constexpr std::array kFileNames{"Mplus2-Medium.otf", "Mplus2-Bold.otf", "Mplus2-ExtraBold.otf"};
/// The library measures in whole pixels; at this size a pixel is one of the typeface's own units.
constexpr int kMeasuringSize = 1000;
constexpr float kMissing = -1;

using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

/// Where a font's stream reads. The library reads a glyph's outline in many small pieces, here and there in the file; a
/// buffered file stream would seek and refill its one buffer for nearly each. This keeps a few blocks of the file,
/// read at their place in one call each, which unlike a mapping of the file leaves little of it resident.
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
        m_next = (m_next + 1) % kBlocks;
        const ssize_t read = pread(m_descriptor, block.bytes.data(), kBlockBytes, start);
        block.start = read > 0 ? start : -1;
        block.length = read > 0 ? read : 0;
        return read > 0 ? &block : nullptr;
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

/// Null when the file cannot be read; the font closes the stream with itself.
SDL_RWops* OpenStream(const std::filesystem::path& path) {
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

FontPtr Open(const std::filesystem::path& file) {
    SDL_RWops* stream = OpenStream(file);
    FontPtr font(stream ? TTF_OpenFontRW(stream, 1, kMeasuringSize) : nullptr, TTF_CloseFont);
    if (!font) throw std::runtime_error("cannot open the font " + file.string());
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// Digits stay unkerned so that a running count does not wobble; the library would join an f into a ligature.
bool IsKerned(char32_t code) {
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z' && code != 'f');
}

/// The spaces keep overhanging strokes out of the measure.
int PaddedWidth(TTF_Font* font, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(font, ("| " + text + " |").c_str(), &width, nullptr);
    return width;
}

PixelRect InkOf(const Bitmap& bitmap) {
    PixelRect ink;
    const auto isInk = [](Rgba pixel) { return pixel.a != 0; };
    for (int y = 0; y < bitmap.Height(); ++y) {
        const auto row = bitmap.Pixels().subspan(y * bitmap.Width(), bitmap.Width());
        const int left = std::find_if(row.begin(), row.end(), isInk) - row.begin();
        if (left == bitmap.Width()) continue;
        const int right = row.rend() - std::find_if(row.rbegin(), row.rend(), isInk);
        ink = ink.Union({left, y, right, y + 1});
    }
    return ink;
}

GlyphImage CutOut(const Bitmap& line, Vec2 pen) {
    const PixelRect ink = InkOf(line);
    if (ink.IsEmpty()) return {};
    Bitmap pixels(ink.Width() + 2, ink.Height() + 2, {255, 255, 255, 0});
    for (int y = 0; y < ink.Height(); ++y) {
        for (int x = 0; x < ink.Width(); ++x) pixels.At(x + 1, y + 1).a = line.At(ink.left + x, ink.top + y).a;
    }
    return {std::move(pixels), Vec2(ink.left - 1, ink.top - 1) - pen};
}

}  // namespace

struct Fonts::Face {
    /// One handle measures and draws, set to the size and outline of each; its caches empty at every change.
    FontPtr font;
    int size = kMeasuringSize;
    int outline = 0;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint32_t, float> kernings;
    /// Of the padding alone, against which each pair is measured.
    std::optional<int> paddingWidth;

    TTF_Font* At(int pixelSize, int strokePixels = 0) {
        if (pixelSize != size) TTF_SetFontSize(font.get(), pixelSize);
        if (strokePixels != outline) TTF_SetFontOutline(font.get(), strokePixels);
        size = pixelSize;
        outline = strokePixels;
        return font.get();
    }

    float Advance(char32_t code) {
        const auto [entry, isNew] = advances.try_emplace(code, kMissing);
        if (isNew && TTF_GlyphIsProvided32(font.get(), code)) {
            int advance = 0;
            TTF_GlyphMetrics32(At(kMeasuringSize), code, nullptr, nullptr, nullptr, nullptr, &advance);
            entry->second = static_cast<float>(advance) / kMeasuringSize;
        }
        return entry->second;
    }
};

Fonts::Fonts(std::filesystem::path folder) : m_folder(std::move(folder)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot set up fonts: ") + TTF_GetError());
}

Fonts::~Fonts() {
    m_faces = {};
    TTF_Quit();
}

Fonts::Face& Fonts::FaceOf(FontWeight weight) {
    const auto index = static_cast<std::size_t>(weight);
    if (!m_faces[index]) m_faces[index] = std::make_unique<Face>(Face{Open(m_folder / kFileNames[index])});
    return *m_faces[index];
}

bool Fonts::Has(FontWeight weight, char32_t code) {
    return FaceOf(weight).Advance(code) != kMissing;
}

float Fonts::Advance(FontWeight weight, char32_t code) {
    return std::max(FaceOf(weight).Advance(code), 0.f);
}

// The library applies this typeface's kerning only while it shapes a whole text, so the pair is measured as one.
float Fonts::Kerning(FontWeight weight, char32_t left, char32_t right) {
    if (!IsKerned(left) || !IsKerned(right)) return 0;
    Face& face = FaceOf(weight);
    const auto [entry, isNew] = face.kernings.try_emplace(left << 8 | right, 0.f);
    if (isNew) {
        TTF_Font* font = face.At(kMeasuringSize);
        if (!face.paddingWidth) face.paddingWidth = PaddedWidth(font, "");
        const int pair = PaddedWidth(font, {static_cast<char>(left), static_cast<char>(right)}) - *face.paddingWidth;
        entry->second = static_cast<float>(pair) / kMeasuringSize - face.Advance(left) - face.Advance(right);
    }
    return entry->second;
}

GlyphImage Fonts::Rasterize(FontWeight weight, char32_t code, int pixelSize, int outline) {
    Face& face = FaceOf(weight);
    TTF_Font* font = face.At(pixelSize);

    // The library moves the pen in by whatever of the glyph would stick out of the line at the left and the top.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
    const Vec2 pen(std::max(-left, 0) + outline, std::max(TTF_FontAscent(font), top) + outline);

    font = face.At(pixelSize, outline);
    return CutOut(ToBitmap(SurfacePtr(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}))), pen);
}

}  // namespace platform

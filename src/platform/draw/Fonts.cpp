#include "platform/draw/Fonts.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

/// A font file mapped read-only. The library reads a glyph's outline in many small pieces, each of which through a
/// file stream would seek and refill a buffer; from the mapping it is a copy, and only the pages read are brought in.
class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& file) {
        const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) return;
        struct stat status {};
        if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
            m_size = static_cast<std::size_t>(status.st_size);
            m_data = mmap(nullptr, m_size, PROT_READ, MAP_PRIVATE, descriptor, 0);
        }
        close(descriptor);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() {
        if (IsMapped()) munmap(m_data, m_size);
    }

    bool IsMapped() const { return m_data != MAP_FAILED; }
    /// A stream that the font closes with itself.
    SDL_RWops* Stream() const { return SDL_RWFromConstMem(m_data, static_cast<int>(m_size)); }

private:
    void* m_data = MAP_FAILED;
    std::size_t m_size = 0;
};

FontPtr Open(const MappedFile& mapped, const std::filesystem::path& file) {
    FontPtr font(mapped.IsMapped() ? TTF_OpenFontRW(mapped.Stream(), 1, kMeasuringSize) : nullptr, TTF_CloseFont);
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
    explicit Face(const std::filesystem::path& file) : mapped(file), font(Open(mapped, file)) {}

    /// Read by the font for as long as it is open.
    MappedFile mapped;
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
    if (!m_faces[index]) m_faces[index] = std::make_unique<Face>(m_folder / kFileNames[index]);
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

#include "platform/draw/Fonts.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "platform/base/SharedLibrary.h"
#include "platform/draw/FontStream.h"
#include "platform/draw/SdlHandles.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

constexpr std::array kFileNames{"Mplus2-Medium.otf", "Mplus2-Bold.otf", "Mplus2-ExtraBold.otf"};
/// The library measures in whole pixels; at this size a pixel is one of the typeface's own units.
constexpr int kMeasuringSize = 1000;
constexpr float kMissing = -1;

constexpr const char* kLibraryFile = "libSDL2_ttf-2.0.so.0";

// The typeface library brings the shaping library and its own dependencies with it, which the dynamic linker would
// resolve before the first frame; it is opened on the thread that opens libraries, and the first text waits for it.
#define LUMO_TTF_CALLS(CALL)        \
    CALL(TTF_CloseFont)             \
    CALL(TTF_FontAscent)            \
    CALL(TTF_GlyphIsProvided32)     \
    CALL(TTF_GlyphMetrics32)        \
    CALL(TTF_Init)                  \
    CALL(TTF_OpenFontRW)            \
    CALL(TTF_Quit)                  \
    CALL(TTF_RenderGlyph32_Blended) \
    CALL(TTF_SetFontHinting)        \
    CALL(TTF_SetFontOutline)        \
    CALL(TTF_SetFontSize)           \
    CALL(TTF_SizeUTF8)

}  // namespace

/// The library's calls, found by name.
struct Fonts::Library {
#define LUMO_TTF_FIELD(name) decltype(&::name) name = nullptr;
    LUMO_TTF_CALLS(LUMO_TTF_FIELD)
#undef LUMO_TTF_FIELD
};

namespace {

/// Null, once said in the log, when the library or one of its calls is missing.
const Fonts::Library* FindLibrary() {
    const SharedLibrary& opened = SharedLibrary::Open(kLibraryFile).get();
    static Fonts::Library library;
    bool complete = true;
#define LUMO_TTF_FIND(name) complete = opened.FindInto(library.name, #name) && complete;
    LUMO_TTF_CALLS(LUMO_TTF_FIND)
#undef LUMO_TTF_FIND
    if (complete) return &library;
    const std::string reason =
        opened.handle ? fmt::format("{} lacks a call that the game makes", kLibraryFile) : opened.failure;
    Log::Error(fmt::format("There is no typeface library ({}); no text can be shown.", reason));
    return nullptr;
}

const Fonts::Library* TheLibrary() {
    static const Fonts::Library* const library = FindLibrary();
    return library;
}

using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontPtr Open(const Fonts::Library& ttf, const std::filesystem::path& file) {
    SDL_RWops* stream = OpenFontStream(file);
    FontPtr font(stream ? ttf.TTF_OpenFontRW(stream, 1, kMeasuringSize) : nullptr, ttf.TTF_CloseFont);
    if (!font) throw std::runtime_error("cannot open the font " + file.string());
    ttf.TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// Digits stay unkerned so that a running count does not wobble; the library would join an f into a ligature.
bool IsKerned(char32_t code) {
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z' && code != 'f');
}

/// The spaces keep overhanging strokes out of the measure.
int PaddedWidth(const Fonts::Library& ttf, TTF_Font* font, const std::string& text) {
    int width = 0;
    ttf.TTF_SizeUTF8(font, ("| " + text + " |").c_str(), &width, nullptr);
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
    const Library& ttf;
    /// One handle measures and draws, set to the size and outline of each; its caches empty at every change.
    FontPtr font;
    int size = kMeasuringSize;
    int outline = 0;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint32_t, float> kernings;
    /// Of the padding alone, against which each pair is measured.
    std::optional<int> paddingWidth;

    TTF_Font* At(int pixelSize, int strokePixels = 0) {
        if (pixelSize != size) ttf.TTF_SetFontSize(font.get(), pixelSize);
        if (strokePixels != outline) ttf.TTF_SetFontOutline(font.get(), strokePixels);
        size = pixelSize;
        outline = strokePixels;
        return font.get();
    }

    float Advance(char32_t code) {
        const auto [entry, isNew] = advances.try_emplace(code, kMissing);
        if (isNew && ttf.TTF_GlyphIsProvided32(font.get(), code)) {
            int advance = 0;
            ttf.TTF_GlyphMetrics32(At(kMeasuringSize), code, nullptr, nullptr, nullptr, nullptr, &advance);
            entry->second = static_cast<float>(advance) / kMeasuringSize;
        }
        return entry->second;
    }
};

Fonts::Fonts(std::filesystem::path folder) : m_folder(std::move(folder)), m_library(TheLibrary()) {
    if (m_library && m_library->TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot set up fonts: ") + TTF_GetError());
    }
}

Fonts::~Fonts() {
    m_faces = {};
    if (m_library) m_library->TTF_Quit();
}

void Fonts::LoadAhead() {
    SharedLibrary::Open(kLibraryFile);
}

Fonts::Face* Fonts::FaceOf(FontWeight weight) {
    if (!m_library) return nullptr;
    const auto index = static_cast<std::size_t>(weight);
    if (!m_faces[index]) {
        m_faces[index] = std::make_unique<Face>(Face{*m_library, Open(*m_library, m_folder / kFileNames[index])});
    }
    return m_faces[index].get();
}

bool Fonts::Has(FontWeight weight, char32_t code) {
    Face* face = FaceOf(weight);
    return face && face->Advance(code) != kMissing;
}

float Fonts::Advance(FontWeight weight, char32_t code) {
    Face* face = FaceOf(weight);
    return face ? std::max(face->Advance(code), 0.f) : 0;
}

// The library applies this typeface's kerning only while it shapes a whole text, so the pair is measured as one.
float Fonts::Kerning(FontWeight weight, char32_t left, char32_t right) {
    Face* face = FaceOf(weight);
    if (!face || !IsKerned(left) || !IsKerned(right)) return 0;
    const auto [entry, isNew] = face->kernings.try_emplace(left << 8 | right, 0.f);
    if (isNew) {
        TTF_Font* font = face->At(kMeasuringSize);
        if (!face->paddingWidth) face->paddingWidth = PaddedWidth(face->ttf, font, "");
        const std::string pair{static_cast<char>(left), static_cast<char>(right)};
        const int width = PaddedWidth(face->ttf, font, pair) - *face->paddingWidth;
        entry->second = static_cast<float>(width) / kMeasuringSize - face->Advance(left) - face->Advance(right);
    }
    return entry->second;
}

GlyphImage Fonts::Rasterize(FontWeight weight, char32_t code, int pixelSize, int outline) {
    Face* face = FaceOf(weight);
    if (!face) return {};
    const Library& ttf = face->ttf;
    TTF_Font* font = face->At(pixelSize);

    // The library moves the pen in by whatever of the glyph would stick out of the line at the left and the top.
    int left = 0;
    int top = 0;
    ttf.TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
    const Vec2 pen(std::max(-left, 0) + outline, std::max(ttf.TTF_FontAscent(font), top) + outline);

    font = face->At(pixelSize, outline);
    return CutOut(ToBitmap(SurfacePtr(ttf.TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}))), pen);
}

}  // namespace platform

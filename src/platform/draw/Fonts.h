#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/base/Geometry.h"
#include "platform/draw/Bitmap.h"

namespace platform {

enum class FontWeight : std::uint8_t { Medium, Bold, ExtraBold };

struct GlyphImage {
    /// White, with the glyph's shape in the alpha, and a clear pixel all round.
    Bitmap pixels;
    /// From the pen on the baseline to the top left of the pixels, y down.
    Vec2 offset{};
};

/// The game's typeface in its three weights. Measures are in ems, so they hold at any size.
class Fonts {
public:
    static constexpr float kCapHeight = 0.73f;

    /// The library's calls.
    struct Library;

    /// Waits for the typeface library. Without it, which the log says once, there are no glyphs and every measure
    /// is 0. A weight's file is opened when first needed; std::runtime_error names one that cannot be.
    explicit Fonts(std::filesystem::path folder);
    ~Fonts();

    /// Starts opening the typeface library on the thread that opens libraries, for the first text not to wait.
    static void LoadAhead();

    bool Has(FontWeight weight, char32_t code);
    float Advance(FontWeight weight, char32_t code);
    /// What to add to the advance between two neighbours.
    float Kerning(FontWeight weight, char32_t left, char32_t right);

    /// With `outline` above 0, the stroke that reaches this many pixels to either side of the glyph's edge.
    GlyphImage Rasterize(FontWeight weight, char32_t code, int pixelSize, int outline);

private:
    struct Face;
    /// Null without the library.
    Face* FaceOf(FontWeight weight);

    std::filesystem::path m_folder;
    const Library* m_library;
    std::array<std::unique_ptr<Face>, 3> m_faces;
};

}  // namespace platform

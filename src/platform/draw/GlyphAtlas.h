#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/draw/Fonts.h"
#include "platform/draw/Sprite.h"

namespace platform {

struct AtlasGlyph {
    /// Null for a glyph without ink.
    SpritePtr page;
    /// In ems from the pen on the baseline, y down.
    Rect rect;
    Rect uv;
};

/// Glyphs rasterised on demand and packed into a few large pictures, so that a text is drawn in one call.
class GlyphAtlas {
public:
    static constexpr int kMaxPages = 16;

    explicit GlyphAtlas(Fonts& fonts) : m_fonts(fonts) {}

    /// The size to rasterise at for text that appears `shownSize` output pixels high. It is nearly twice that, which
    /// keeps text sharp at any position, and one of a few steps, so that a text being scaled needs few of them.
    static int PixelSizeFor(float shownSize);

    /// `outline` is in ems; above 0 it gives the stroke around the glyph in place of the glyph. The glyphs packed since
    /// the last MarkNewGlyphs are on their page but not yet marked as changed there.
    AtlasGlyph Find(FontWeight weight, char32_t code, int pixelSize, float outline = 0);

    /// Marks the glyphs packed since the last call as one change of their page, so that the window sends the page's
    /// new pixels to the card in one piece rather than one for each glyph, or all of the page for many glyphs.
    void MarkNewGlyphs();

    /// Changes when the atlas was full and has started afresh. Glyphs from before stay valid, but whoever keeps
    /// some should find them again, so that their pages can be freed.
    std::uint32_t Generation() const { return m_generation; }

private:
    AtlasGlyph Pack(const GlyphImage& image, int pixelSize);
    PixelRect Reserve(int width, int height);
    void StartPage();

    Fonts& m_fonts;
    std::unordered_map<std::uint64_t, AtlasGlyph> m_glyphs;
    std::shared_ptr<Bitmap> m_pixels;
    SpritePtr m_page;
    /// What is taken of the row of glyphs being filled.
    PixelRect m_shelf;
    /// Of the glyphs packed and not yet marked.
    PixelRect m_unmarked;
    int m_pageCount = 0;
    std::uint32_t m_generation = 0;
};

}  // namespace platform

#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/draw/Fonts.h"
#include "platform/draw/Sprite.h"

namespace platform {

struct AtlasGlyph {
    /// Null for a glyph without ink.
    SpritePtr page;
    /// In ems from the pen on the baseline, y down.
    Rect rect;
    /// In the page's pixels, which stay where they are as the page grows.
    Rect uv;
};

/// Glyphs rasterised on demand and packed into a few large pictures, so that a text is drawn in one call. A page lives
/// for as long as a text that is drawn from it, or until the glyphs being packed on it are marked; a glyph whose page
/// has gone is rasterised again when it is asked for. A page of large glyphs is only as high as they need, and grows
/// downwards as they come.
class GlyphAtlas {
public:
    /// Pages still alive when a new one is started; past that, every text finds its glyphs anew.
    static constexpr std::size_t kMaxPages = 16;

    explicit GlyphAtlas(Fonts& fonts) : m_fonts(fonts) {}

    /// The size to rasterise at for text that appears `shownSize` output pixels high. It is nearly twice that, which
    /// keeps text sharp at any position, and one of a few steps, so that a text being scaled needs few of them.
    static int PixelSizeFor(float shownSize);
    /// Whether glyphs rasterised at `pixelSize` go on pages apart from the text's.
    static bool IsLarge(int pixelSize);

    /// `outline` is in ems; above 0 it gives the stroke around the glyph in place of the glyph. The glyphs packed since
    /// the last MarkNewGlyphs are on their page but not yet marked as changed there.
    AtlasGlyph Find(FontWeight weight, char32_t code, int pixelSize, float outline = 0);

    /// Marks the glyphs packed since the last call as one change of their page, so that the window sends the page's
    /// new pixels to the card in one piece rather than one for each glyph, or all of the page for many glyphs. From
    /// then on only the texts drawn from a page keep it.
    void MarkNewGlyphs();

    /// Changes when the atlas was full and has started afresh. Glyphs from before stay valid, but whoever keeps
    /// some should find them again, so that their pages can be freed.
    std::uint32_t Generation() const { return m_generation; }

private:
    /// Large glyphs, such as a title's, are packed apart from the text's, so that their pages go with them.
    enum Kind : std::uint8_t { kText, kLarge, kKinds };

    struct Entry {
        std::weak_ptr<const Sprite> page;
        Rect rect;
        Rect uv;
        /// False for a glyph without ink, which needs no page.
        bool inked = false;
    };

    /// The page that glyphs of a kind are being packed on. It is held while glyphs are packed, and watched after.
    struct Filling {
        std::shared_ptr<Bitmap> pixels;
        SpritePtr page;
        std::weak_ptr<Bitmap> watchedPixels;
        std::weak_ptr<const Sprite> watchedPage;
        /// What is taken of the row of glyphs being filled.
        PixelRect shelf;
        /// Of the glyphs packed and not yet marked.
        PixelRect unmarked;
    };

    AtlasGlyph Pack(const GlyphImage& image, int pixelSize);
    PixelRect Reserve(Kind kind, int width, int height);
    static void Hold(Filling& filling);
    /// `height` is of the first glyph to go on it.
    void StartPage(Kind kind, int height);
    /// Of a page whose lowest glyph ends at `bottom`.
    static int PageHeightFor(int bottom);

    Fonts& m_fonts;
    std::unordered_map<std::uint64_t, Entry> m_glyphs;
    std::array<Filling, kKinds> m_filling;
    /// Every page started since glyphs were last found anew; those that have gone are dropped as a page starts.
    std::vector<std::weak_ptr<const Sprite>> m_pages;
    std::uint32_t m_generation = 0;
};

}  // namespace platform

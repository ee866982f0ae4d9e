#pragma once

#include <array>
#include <vector>

#include "platform/draw/DrawList.h"
#include "platform/draw/GlyphAtlas.h"
#include "platform/draw/TextLayout.h"

namespace platform {

struct TextPaint {
    /// Its alpha also fades tagged colours, shadow and outline.
    Color color;
    TextEffects effects;
    bool grey = false;
};

/// The glyph pictures of a laid-out text, kept from frame to frame while its size on the output stays about the same.
class TextMesh {
public:
    /// Call when the layout or the outline has changed.
    void Invalidate() { m_pixelSize = 0; }
    /// Lets go of large glyphs, and so of the pages of their own, until the next Draw. The text's pages are shared by
    /// the texts on show, and finding small glyphs again would only cost the next opening.
    void Release();

    /// `toScreen` takes the layout's coordinates to design pixels.
    void Draw(DrawList& list, GlyphAtlas& atlas, const TextLayout& layout, const Affine& toScreen,
              const TextPaint& paint);

private:
    struct Quad {
        SpritePtr page;
        Rect rect;
        Rect uv;
        std::optional<Rgba> color;
    };

    void Build(GlyphAtlas& atlas, const TextLayout& layout, float outputScale, float outline);
    static void DrawPass(DrawList& list, std::span<const Quad> quads, const Affine& toScreen, Color color, bool grey,
                         bool obeyTags);

    std::vector<Quad> m_glyphs;
    std::vector<Quad> m_outlines;
    /// Kept only while building, for their storage.
    std::array<std::vector<Quad>, 2> m_replaced;
    int m_pixelSize = 0;
    std::uint32_t m_generation = 0;
};

}  // namespace platform

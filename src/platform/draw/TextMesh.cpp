/*
 * Keeps a quad for each glyph picture of a text and draws them in up to three passes: shadow,
 * outline, fill. Draw compares only the pixel size and the atlas generation with those of the last
 * build; it does not notice a changed layout, which is why Invalidate exists. Colours are applied
 * while drawing, so changing them needs no new quads, except where an outline appears or vanishes.
 */
#include "platform/draw/TextMesh.h"

#include <algorithm>

namespace platform {

void TextMesh::Draw(DrawList& list, GlyphAtlas& atlas, const TextLayout& layout, const Affine& toScreen,
                    const TextPaint& paint) {
    if (layout.glyphs.empty()) return;
    const TextEffects& effects = paint.effects;
    // The first glyph stands for the whole text, both in deciding whether to rebuild and in the
    // length of the shadow's drop.
    const float size = layout.glyphs.front().character.size;
    const float outputScale = std::max(Length(toScreen.xAxis), Length(toScreen.yAxis)) * list.OutputScale();

    const int pixelSize = GlyphAtlas::PixelSizeFor(size * outputScale);
    if (pixelSize != m_pixelSize || atlas.Generation() != m_generation) {
        m_pixelSize = pixelSize;
        Build(atlas, layout, outputScale, effects.outlineColor.a > 0 ? effects.outlineWidth : 0);
        // Read after Build, so that a change of generation during the search for glyphs does not
        // cause another rebuild on the next draw.
        m_generation = atlas.Generation();
    }

    const Color fade = kWhite.WithAlpha(paint.color.a);
    const Affine dropped = toScreen * Affine{.origin = {0, effects.shadowDrop * size}};
    // Back to front. The outlines, being wider than the glyphs, cast the shadow where there are
    // any.
    DrawPass(list, m_outlines.empty() ? m_glyphs : m_outlines, dropped, effects.shadowColor * fade, paint.grey, false);
    DrawPass(list, m_outlines, toScreen, effects.outlineColor * fade, paint.grey, false);
    DrawPass(list, m_glyphs, toScreen, paint.color, paint.grey, true);
}

void TextMesh::Release() {
    if (!GlyphAtlas::IsLarge(m_pixelSize)) return;
    m_glyphs = {};
    m_outlines = {};
    Invalidate();
}

void TextMesh::Build(GlyphAtlas& atlas, const TextLayout& layout, float outputScale, float outline) {
    // The glyphs from before hold their pages until the new ones are found, so that those still on them are not
    // rasterised again.
    std::swap(m_glyphs, m_replaced[0]);
    std::swap(m_outlines, m_replaced[1]);
    m_glyphs.clear();
    m_outlines.clear();
    for (const PlacedGlyph& placed : layout.glyphs) {
        const StyledChar& character = placed.character;
        const int pixelSize = GlyphAtlas::PixelSizeFor(character.size * outputScale);
        const auto add = [&](std::vector<Quad>& quads, float stroke) {
            AtlasGlyph glyph = atlas.Find(character.weight, character.code, pixelSize, stroke);
            // The atlas gives the glyph's rectangle in ems from the pen, hence the factor of the
            // character's size.
            const Rect rect{placed.pen + glyph.rect.min * character.size, placed.pen + glyph.rect.max * character.size};
            if (glyph.page) quads.push_back({std::move(glyph.page), rect, glyph.uv, character.color});
        };
        add(m_glyphs, 0);
        if (outline > 0) add(m_outlines, outline);
    }
    atlas.MarkNewGlyphs();
    // Lets go of the old pages but keeps the vectors' storage for the next build.
    for (std::vector<Quad>& replaced : m_replaced) replaced.clear();
}

void TextMesh::DrawPass(DrawList& list, std::span<const Quad> quads, const Affine& toScreen, Color color, bool grey,
                        bool obeyTags) {
    const Rgba plain = Rgba::From(color);
    if (plain.a == 0) return;
    const Sprite* page = nullptr;
    for (const Quad& quad : quads) {
        // Quads without a page are never stored, so the first one always selects its page; after
        // that only a change of page does.
        if (quad.page.get() != page) list.Use(quad.page);
        page = quad.page.get();

        Rgba tint = plain;
        if (obeyTags && quad.color) {
            tint = *quad.color;
            // A tagged colour keeps its own alpha and is faded by the text's: 128 with 128 gives
            // 64.
            tint.a = tint.a * plain.a / 255;
        }
        // The pages are white, so greying the tint spares a grey copy of them.
        list.AddQuad(toScreen, quad.rect, quad.uv, grey ? tint.Greyed() : tint);
    }
}

}  // namespace platform

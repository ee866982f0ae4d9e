#include "platform/draw/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// Small pages, so that a run that shows few texts holds little for them.
constexpr int kPageSide = 512;
constexpr std::array kPixelSizes{16, 20, 24, 30, 38, 48, 60, 76, 96, 120, 152, 192};
constexpr float kMaxOversampling = 2;
constexpr float kMaxOutline = 0.5f;

}  // namespace

int GlyphAtlas::PixelSizeFor(float shownSize) {
    int size = kPixelSizes.front();
    for (const int step : kPixelSizes) {
        if (step <= shownSize * kMaxOversampling) size = step;
    }
    return size;
}

AtlasGlyph GlyphAtlas::Find(FontWeight weight, char32_t code, int pixelSize, float outline) {
    const int outlinePixels = outline > 0 ? std::max(1L, std::lround(std::min(outline, kMaxOutline) * pixelSize)) : 0;
    const std::uint64_t key =
        std::uint64_t(weight) << 56 | std::uint64_t(outlinePixels) << 48 | std::uint64_t(pixelSize) << 32 | code;
    if (const auto found = m_glyphs.find(key); found != m_glyphs.end()) return found->second;

    AtlasGlyph glyph = Pack(m_fonts.Rasterize(weight, code, pixelSize, outlinePixels), pixelSize);
    m_glyphs.emplace(key, glyph);
    return glyph;
}

AtlasGlyph GlyphAtlas::Pack(const GlyphImage& image, int pixelSize) {
    const Bitmap& pixels = image.pixels;
    if (pixels.Bounds().IsEmpty() || std::max(pixels.Width(), pixels.Height()) > kPageSide) return {};

    const PixelRect cell = Reserve(pixels.Width(), pixels.Height());
    for (int y = 0; y < cell.Height(); ++y) {
        std::copy_n(&pixels.At(0, y), cell.Width(), &m_pixels->At(cell.left, cell.top + y));
    }
    m_unmarked = m_unmarked.Union(cell);

    // Ending in the middle of the clear rim keeps the neighbours on the page out of every sample.
    const Rect shown{Vec2(0.5f), Vec2(cell.Width(), cell.Height()) - 0.5f};
    const auto place = [&](Vec2 offset, float unit) {
        return Rect{(shown.min + offset) / unit, (shown.max + offset) / unit};
    };
    return {m_page, place(image.offset, pixelSize), place(Vec2(cell.left, cell.top), kPageSide)};
}

void GlyphAtlas::MarkNewGlyphs() {
    if (m_unmarked.IsEmpty()) return;
    m_pixels->MarkChanged(m_unmarked);
    m_unmarked = {};
}

PixelRect GlyphAtlas::Reserve(int width, int height) {
    if (m_shelf.right + width > kPageSide) m_shelf = {0, m_shelf.bottom, 0, m_shelf.bottom};
    if (!m_page || m_shelf.top + height > kPageSide) StartPage();
    const PixelRect cell{m_shelf.right, m_shelf.top, m_shelf.right + width, m_shelf.top + height};
    m_shelf = m_shelf.Union(cell);
    return cell;
}

void GlyphAtlas::StartPage() {
    if (m_pixels) MarkNewGlyphs();
    if (++m_pageCount > kMaxPages) {
        m_glyphs.clear();
        m_pageCount = 1;
        ++m_generation;
    }
    m_pixels = std::make_shared<Bitmap>(kPageSide, kPageSide, Rgba{255, 255, 255, 0});
    m_page = Sprite::FromLiveBitmap("glyphs", m_pixels);
    m_shelf = {};
}

}  // namespace platform

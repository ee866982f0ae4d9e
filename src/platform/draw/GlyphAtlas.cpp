#include "platform/draw/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

/// Small pages, so that a run that shows few texts holds little for them.
constexpr int kPageSide = 512;
/// A page of large glyphs is as wide as that, and starts this high; it doubles in height as its glyphs need, so that a
/// short title's takes little and its texture is made again only a few times. A page of text opens at full height:
/// the board's texts fill half of one, each screen adds to it, and making its texture again in the frame of an opening
/// made first openings slower.
constexpr int kFirstPageHeight = 64;
constexpr Rgba kClearWhite{255, 255, 255, 0};
constexpr std::array kPixelSizes{16, 20, 24, 30, 38, 48, 60, 76, 96, 120, 152, 192};
constexpr float kMaxOversampling = 2;
constexpr float kMaxOutline = 0.5f;
/// Glyphs rasterised at this size or above go on pages of their own.
constexpr int kLargeSize = 120;

}  // namespace

int GlyphAtlas::PixelSizeFor(float shownSize) {
    int size = kPixelSizes.front();
    for (const int step : kPixelSizes) {
        if (step <= shownSize * kMaxOversampling) size = step;
    }
    return size;
}

bool GlyphAtlas::IsLarge(int pixelSize) {
    return pixelSize >= kLargeSize;
}

int GlyphAtlas::PageHeightFor(int bottom) {
    int height = kFirstPageHeight;
    while (height < bottom) height *= 2;
    return std::min(height, kPageSide);
}

AtlasGlyph GlyphAtlas::Find(FontWeight weight, char32_t code, int pixelSize, float outline) {
    const int outlinePixels = outline > 0 ? std::max(1L, std::lround(std::min(outline, kMaxOutline) * pixelSize)) : 0;
    const std::uint64_t key =
        std::uint64_t(weight) << 56 | std::uint64_t(outlinePixels) << 48 | std::uint64_t(pixelSize) << 32 | code;
    if (const auto found = m_glyphs.find(key); found != m_glyphs.end()) {
        const Entry& entry = found->second;
        if (!entry.inked) return {};
        if (SpritePtr page = entry.page.lock()) return {std::move(page), entry.rect, entry.uv};
    }

    AtlasGlyph glyph = Pack(m_fonts.Rasterize(weight, code, pixelSize, outlinePixels), pixelSize);
    m_glyphs.insert_or_assign(key, Entry{glyph.page, glyph.rect, glyph.uv, glyph.page != nullptr});
    return glyph;
}

AtlasGlyph GlyphAtlas::Pack(const GlyphImage& image, int pixelSize) {
    const Bitmap& pixels = image.pixels;
    if (pixels.Bounds().IsEmpty() || std::max(pixels.Width(), pixels.Height()) > kPageSide) return {};

    const Kind kind = IsLarge(pixelSize) ? kLarge : kText;
    Filling& filling = m_filling[kind];
    const PixelRect cell = Reserve(kind, pixels.Width(), pixels.Height());
    // The glyph is white, so its alpha is all the page keeps.
    for (int y = 0; y < cell.Height(); ++y) {
        for (int x = 0; x < cell.Width(); ++x) filling.pixels->InkAt(cell.left + x, cell.top + y) = pixels.At(x, y).a;
    }
    filling.unmarked = filling.unmarked.Union(cell);

    // Ending in the middle of the clear rim keeps the neighbours on the page out of every sample.
    const Rect shown{Vec2(0.5f), Vec2(cell.Width(), cell.Height()) - 0.5f};
    const Vec2 corner(cell.left, cell.top);
    const Vec2 offset = image.offset;
    const auto inEms = [&](Vec2 pixels) { return (pixels + offset) / static_cast<float>(pixelSize); };
    return {filling.page, {inEms(shown.min), inEms(shown.max)}, {shown.min + corner, shown.max + corner}};
}

void GlyphAtlas::MarkNewGlyphs() {
    for (Filling& filling : m_filling) {
        if (!filling.unmarked.IsEmpty()) filling.pixels->MarkChanged(filling.unmarked);
        filling.unmarked = {};
        // A page whose texts are all let go, such as a title's that was shown for a moment, goes with them.
        if (!filling.page) continue;
        filling.watchedPixels = std::exchange(filling.pixels, nullptr);
        filling.watchedPage = std::exchange(filling.page, nullptr);
    }
}

void GlyphAtlas::Hold(Filling& filling) {
    if (filling.page) return;
    filling.page = filling.watchedPage.lock();
    filling.pixels = filling.page ? filling.watchedPixels.lock() : nullptr;
}

PixelRect GlyphAtlas::Reserve(Kind kind, int width, int height) {
    Filling& filling = m_filling[kind];
    Hold(filling);
    PixelRect& shelf = filling.shelf;
    if (shelf.right + width > kPageSide) shelf = {0, shelf.bottom, 0, shelf.bottom};
    if (!filling.page || shelf.top + height > kPageSide) StartPage(kind, height);
    const PixelRect cell{shelf.right, shelf.top, shelf.right + width, shelf.top + height};
    shelf = shelf.Union(cell);
    if (cell.bottom > filling.pixels->Height()) filling.pixels->GrowDown(PageHeightFor(cell.bottom), kClearWhite);
    return cell;
}

void GlyphAtlas::StartPage(Kind kind, int height) {
    MarkNewGlyphs();
    std::erase_if(m_pages, [](const auto& page) { return page.expired(); });
    if (m_pages.size() >= kMaxPages) {
        m_glyphs.clear();
        m_pages.clear();
        ++m_generation;
    } else {
        std::erase_if(m_glyphs, [](const auto& glyph) { return glyph.second.inked && glyph.second.page.expired(); });
    }
    Filling& filling = m_filling[kind];
    filling.pixels =
        std::make_shared<Bitmap>(Bitmap::WhiteInk(kPageSide, kind == kText ? kPageSide : PageHeightFor(height)));
    filling.page = Sprite::FromGrowingBitmap("glyphs", filling.pixels);
    filling.shelf = {};
    m_pages.push_back(filling.page);
}

}  // namespace platform

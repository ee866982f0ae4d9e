/*
 * Rasterises a draw list on the CPU into a bitmap. PaintWithin takes the batches in list order,
 * has Pictures choose the bitmap to sample, maps the corners to output pixels and hands each
 * triangle to TriangleFiller, which blends it row by row over what is already there. Screenshot
 * does this once on a fresh bitmap. Screenshots keeps its bitmap and its pictures between calls
 * and repaints only the rectangles that ChangedRegion reports, so the kept bitmap has to hold the
 * list passed as `shown`.
 */
#include "platform/draw/Screenshot.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

#include "platform/draw/Filtering.h"
#include "platform/draw/Repaint.h"

namespace platform {
namespace {

// A pixel's four channels are worked on at once, each in 16 bits of one word: r, b, g, a from the lowest.
using Lanes = std::uint64_t;
// Clears the spare upper byte of each lane. As a colour it is opaque white, which FillRow takes to
// mean no tint.
constexpr Lanes kLowBytes = 0x00FF'00FF'00FF'00FF;
constexpr Lanes kOnes = 0x0001'0001'0001'0001;
constexpr Lanes kOpaque = Lanes{0xFF} << 48;
/// The whole of a share, such as a coverage or the way between two pixels.
constexpr unsigned kWhole = 256;
static_assert(std::endian::native == std::endian::little);

// The shifted copy brings g from bit 8 to 32 and a from bit 24 to 48, while r and b already lie in
// their lanes.
Lanes Unpack(Rgba pixel) {
    const Lanes packed = std::bit_cast<std::uint32_t>(pixel);
    return (packed | packed << 24) & kLowBytes;
}

// Expects the upper byte of each lane to be clear, or it would spill into the neighbouring
// channel.
Rgba Pack(Lanes lanes) {
    return std::bit_cast<Rgba>(static_cast<std::uint32_t>(lanes | lanes >> 24));
}

// `share` runs from 0 to 256, and 256 gives exactly `to`. A lane reaches at most 255 * 256 + 128 =
// 65408, so nothing carries into the next one.
Lanes Lerp(Lanes from, Lanes to, unsigned share) {
    return (from * (kWhole - share) + to * share + kOnes * (kWhole / 2)) >> 8 & kLowBytes;
}

// A lane that passes 255 has bit 8 set, which is spread over its low byte: 200 + 100 = 300 becomes
// 255.
Lanes SaturatingSum(Lanes a, Lanes b) {
    const Lanes sum = a + b;
    return (sum | (sum >> 8 & kOnes) * 0xFF) & kLowBytes;
}

// Adding 255 before the shift makes 255 neutral: 255 * 100 + 255 = 25755, and shifted by 8 that is
// 100 again.
Lanes Product(Lanes a, Lanes b) {
    const auto lane = [=](int shift) { return ((a >> shift & 0xFF) * (b >> shift & 0xFF) + 0xFF) >> 8 << shift; };
    return lane(0) | lane(16) | lane(32) | lane(48);
}

/// Bilinear, with the edges repeated outwards.
class Sampler {
public:
    explicit Sampler(const Bitmap& picture)
        : m_pixels(picture.Pixels().data()), m_width(picture.Width()), m_height(picture.Height()) {}

    // Coordinates carry 8 bits of fraction. A neighbour is read only when the fraction is not
    // zero, so the last column and row never reach past the pixels.
    Lanes operator()(float u, float v) const {
        const int x = FixedPoint(u, m_width);
        const int y = FixedPoint(v, m_height);
        const Rgba* upper = m_pixels + (y >> 8) * m_width + (x >> 8);
        const Rgba* lower = y & 0xFF ? upper + m_width : upper;
        const int right = x & 0xFF ? 1 : 0;
        return Lerp(Lerp(Unpack(upper[0]), Unpack(upper[right]), x & 0xFF),
                    Lerp(Unpack(lower[0]), Unpack(lower[right]), x & 0xFF), y & 0xFF);
    }

private:
    // Pixel centres lie at halves, hence the 0.5: a share of 0.5 across 4 pixels is 1.5, or 384,
    // halfway between pixels 1 and 2. Clamping to the outermost centres is what repeats the edges.
    static int FixedPoint(float share, int size) {
        const float pixel = share * size - 0.5f;
        if (pixel >= size - 1) return (size - 1) * kWhole;
        return pixel > 0 ? static_cast<int>(pixel * kWhole + 0.5f) : 0;
    }

    const Rgba* m_pixels;
    int m_width;
    int m_height;
};

/// The first pixel whose centre lies at or past `edge`. Both triangles on an edge agree on it, so that no pixel is
/// skipped or blended twice.
int FirstPixel(float edge, int lowest, int highest) {
    // An edge at 10.5 gives pixel 10 and one at 10.6 gives 11. Used for both ends of a span, it
    // makes the end exclusive.
    if (edge >= highest) return highest;
    return edge > lowest ? static_cast<int>(std::ceil(edge - 0.5f)) : lowest;
}

/// Where an edge crosses a row, with what the corners carry.
struct Crossing {
    float x;
    Vec2 uv;
    Lanes color;
};

// `y` must lie between the two corners, which must differ in height. Fill's choice of rows and
// edges sees to both, so `t` stays within 0 to 1 and never divides by zero.
Crossing Cross(const Vertex& upper, const Vertex& lower, float y) {
    const float t = (y - upper.position.y) / (lower.position.y - upper.position.y);
    return {upper.position.x + (lower.position.x - upper.position.x) * t, upper.uv + (lower.uv - upper.uv) * t,
            Lerp(Unpack(upper.color), Unpack(lower.color), static_cast<unsigned>(t * kWhole))};
}

struct TriangleFiller {
    Bitmap& target;
    PixelRect clip;
    /// Null for plain colour.
    const Bitmap* picture;
    Blend blend;

    void Fill(std::array<Vertex, 3> corners) const {
        // One corner that is not finite drops the whole triangle, as the interpolation could turn
        // it into NaN, which has no defined conversion to an integer.
        for (const Vertex& corner : corners) {
            if (!std::isfinite(Length(corner.position))) return;
        }
        std::ranges::sort(corners, {}, [](const Vertex& corner) { return corner.position.y; });
        const auto& [top, middle, bottom] = corners;
        const int end = FirstPixel(bottom.position.y, clip.top, clip.bottom);
        for (int row = FirstPixel(top.position.y, clip.top, clip.bottom); row < end; ++row) {
            const float y = row + 0.5f;
            // `a` follows the long edge from top to bottom and `b` the two short ones, changing
            // over at the middle corner. Which of them is on the left depends on the triangle, so
            // it is decided by x.
            const Crossing a = Cross(top, bottom, y);
            const Crossing b = y < middle.position.y ? Cross(top, middle, y) : Cross(middle, bottom, y);
            a.x < b.x ? FillRow(row, a, b) : FillRow(row, b, a);
        }
    }

    void FillRow(int row, const Crossing left, const Crossing right) const {
        const int first = FirstPixel(left.x, clip.left, clip.right);
        const int end = FirstPixel(right.x, clip.left, clip.right);
        // Also rules out a `width` of zero below, since equal edges give equal pixels.
        if (first >= end) return;

        const bool isAdditive = blend == Blend::Additive;
        const auto sample = picture ? std::optional<Sampler>(*picture) : std::nullopt;
        const float width = right.x - left.x;
        Rgba* pixels = &target.At(0, row);
        for (int x = first; x < end; ++x) {
            const float t = (x + 0.5f - left.x) / width;
            Lanes color = left.color;
            if (color != right.color) color = Lerp(color, right.color, static_cast<unsigned>(t * kWhole));
            if (sample) {
                const Lanes texel =
                    (*sample)(left.uv.x + (right.uv.x - left.uv.x) * t, left.uv.y + (right.uv.y - left.uv.y) * t);
                color = color == kLowBytes ? texel : Product(texel, color);
            }
            const unsigned alpha = color >> 48;
            if (alpha == 0) continue;
            // Stretches 0..255 to 0..256 so that full alpha replaces what is under it: 255 becomes
            // 256 and 128 becomes 129, while 127 stays.
            const unsigned cover = alpha + alpha / 128;
            const Lanes under = Unpack(pixels[x]);
            pixels[x] =
                Pack((isAdditive ? SaturatingSum(under, Lerp(0, color, cover)) : Lerp(under, color, cover)) | kOpaque);
        }
    }
};

/// Each picture is decoded once a screenshot, and halved only as often as needed.
class Pictures {
public:
    // Null for a batch without a sprite. The pointer leads into the cached levels, and a later
    // call for the same sprite may move or clear them, so it is to be used before the next call.
    const Bitmap* For(const Batch& batch, float outputScale) {
        if (!batch.sprite) return nullptr;
        const Bitmap* live = batch.sprite->LiveBitmap();
        // Sampled in place and at full size, so changes to it show without a look at its version.
        if (live && !batch.brush.grey && !live->IsWhiteInk()) return live;

        Levels& levels = m_levels[{batch.sprite.get(), batch.brush.grey}];
        // A live bitmap that has changed is taken again; one that has grown has its coordinates in the larger size.
        if (live && levels.version != live->Version()) levels.pixels.clear();
        if (levels.pixels.empty()) {
            levels.pixels.push_back(PixelsToSample(*batch.sprite, batch.brush.grey));
            levels.version = live ? live->Version() : 0;
        }
        std::vector<Bitmap>& pixels = levels.pixels;
        // Missing levels are made from the last one: with 2 halvings and only the full picture
        // there, two more are added and the third is returned.
        const std::size_t halvings = HalvingsFor(batch, pixels[0].Width(), outputScale);
        while (pixels.size() <= halvings) pixels.push_back(Halved(pixels.back()));
        return &pixels[halvings];
    }

private:
    struct Levels {
        std::vector<Bitmap> pixels;
        /// Of a live bitmap, as its pixels were taken.
        std::uint32_t version = 0;
    };

    // The address does not keep the sprite alive, so whoever keeps this map from one list to the
    // next must hold the sprites too.
    std::map<std::pair<const Sprite*, bool>, Levels> m_levels;
};

void PaintWithin(Bitmap& shot, const DrawList& list, const PixelRect& within, Pictures& pictures) {
    const Letterbox letterbox = Letterbox::Fit(Vec2(shot.Width(), shot.Height()));
    for (const Batch& batch : list.Batches()) {
        const TriangleFiller filler{shot, letterbox.ToPixels(batch.clip).Intersection(within),
                                    pictures.For(batch, letterbox.scale), batch.brush.blend};
        if (filler.clip.IsEmpty()) continue;
        // Turns coordinates given in pixels of a growing bitmap into shares of its present size;
        // other sprites get 1.
        const Vec2 uvScale = batch.sprite ? batch.sprite->UvScale() : Vec2(1);
        const auto corner = [&](std::uint32_t index) {
            Vertex vertex = list.Vertices(batch)[list.Indices(batch)[index]];
            vertex.position = letterbox.ToOutput(vertex.position);
            vertex.uv *= uvScale;
            return vertex;
        };
        // Indices count from the batch's own vertices, and their number has to be a multiple of
        // three.
        for (std::uint32_t i = 0; i < batch.indexCount; i += 3) filler.Fill({corner(i), corner(i + 1), corner(i + 2)});
    }
}

}  // namespace

Bitmap Screenshot(const DrawList& list, Vec2 outputSize) {
    // Whatever no batch covers keeps the background colour, including any bars beside the
    // letterboxed design.
    Bitmap shot(static_cast<int>(outputSize.x), static_cast<int>(outputSize.y), kBackgroundColor);
    Pictures pictures;
    PaintWithin(shot, list, shot.Bounds(), pictures);
    return shot;
}

struct Screenshots::Cache {
    Pictures pictures;
    /// So that no picture of theirs is taken for another's that comes at its address.
    std::vector<SpritePtr> sprites;
};

Screenshots::Screenshots(glm::ivec2 size)
    : m_cache(std::make_unique<Cache>()), m_kept(size.x, size.y, kBackgroundColor) {}

// Defined here because the header only declares Cache, and the unique_ptr needs the complete type
// to delete it.
Screenshots::~Screenshots() = default;

const Bitmap& Screenshots::Whole(const DrawList& list) {
    return Paint(list, std::nullopt);
}

// No region from ChangedRegion means that everything is painted, while an empty one leaves the
// picture as it was. The reference returned is to the kept bitmap, which the next call paints
// over.
const Bitmap& Screenshots::Changes(const DrawList& shown, const DrawList& list) {
    const glm::ivec2 size{m_kept.Width(), m_kept.Height()};
    return Paint(list, ChangedRegion(shown, list, Letterbox::Fit(size), size));
}

const Bitmap& Screenshots::Paint(const DrawList& list, const std::optional<std::vector<PixelRect>>& region) {
    for (const Batch& batch : list.Batches()) {
        if (batch.sprite) m_cache->sprites.push_back(batch.sprite);
    }
    const std::vector<PixelRect> whole{m_kept.Bounds()};
    for (const PixelRect& rect : region ? *region : whole) {
        const PixelRect within = rect.Intersection(m_kept.Bounds());
        // The background goes back first and then the entire list is painted within the rectangle.
        // Blending over the old pixels would apply translucent batches a second time.
        for (int y = within.top; y < within.bottom; ++y) {
            for (int x = within.left; x < within.right; ++x) m_kept.At(x, y) = kBackgroundColor;
        }
        PaintWithin(m_kept, list, within, m_cache->pictures);
    }
    return m_kept;
}

}  // namespace platform

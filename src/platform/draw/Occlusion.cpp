#include "platform/draw/Occlusion.h"

#include <algorithm>
#include <array>

#include "platform/draw/Repaint.h"

namespace platform {
namespace {

/// How many of the largest covering rectangles are kept while the list is walked from its last batch; a covered batch
/// lies under one of them, and comparing with more costs more than it finds.
constexpr std::size_t kMostCovers = 8;
constexpr std::uint8_t kOpaque = 255;

bool Holds(const PixelRect& outer, const PixelRect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

/// Whether the two triangles from `at` are the fan of four corners of an upright rectangle; if so, which.
bool IsUprightQuad(std::span<const std::uint32_t> indices, std::span<const Vertex> vertices, std::size_t at,
                   std::array<std::uint32_t, 4>& corners) {
    if (at + 6 > indices.size()) return false;
    const std::uint32_t a = indices[at];
    if (indices[at + 3] != a || indices[at + 4] != indices[at + 2]) return false;
    corners = {a, indices[at + 1], indices[at + 2], indices[at + 5]};
    if (std::ranges::any_of(corners, [&](std::uint32_t corner) { return corner >= vertices.size(); })) return false;
    const Vec2 p0 = vertices[corners[0]].position;
    const Vec2 p1 = vertices[corners[1]].position;
    const Vec2 p2 = vertices[corners[2]].position;
    const Vec2 p3 = vertices[corners[3]].position;
    // Going round: each side runs along one axis, the sides taking turns.
    const bool acrossFirst = p0.y == p1.y && p1.x == p2.x && p2.y == p3.y && p3.x == p0.x;
    const bool downFirst = p0.x == p1.x && p1.y == p2.y && p2.x == p3.x && p3.y == p0.y;
    return (acrossFirst || downFirst) && p0.x != p2.x && p0.y != p2.y;
}

/// The output pixels that an upright rectangle surely fills: a pixel at its edge is left out, as its filling may go
/// by other rules than the painter's, unless the edge lies on the design screen's, where the painter's clip ends it.
PixelRect Filled(const Rect& rect, const Letterbox& letterbox) {
    PixelRect filled = letterbox.ToPixels(rect);
    if (rect.min.x > kDesignScreen.min.x) ++filled.left;
    if (rect.min.y > kDesignScreen.min.y) ++filled.top;
    if (rect.max.x < kDesignScreen.max.x) --filled.right;
    if (rect.max.y < kDesignScreen.max.y) --filled.bottom;
    return filled;
}

/// Output pixels that the batch's opaque upright rectangles paint over whatever lies beneath.
void AddCovers(const DrawList& list, const Batch& batch, const Letterbox& letterbox, std::vector<PixelRect>& covers) {
    const std::span<const Vertex> vertices = list.Vertices(batch);
    const std::span<const std::uint32_t> indices = list.Indices(batch);
    const PixelRect clip = letterbox.ToPixels(batch.clip);
    std::array<std::uint32_t, 4> corners{};
    for (std::size_t at = 0; at < indices.size();) {
        if (!IsUprightQuad(indices, vertices, at, corners)) {
            at += 3;
            continue;
        }
        at += 6;
        if (std::ranges::any_of(corners, [&](std::uint32_t corner) { return vertices[corner].color.a != kOpaque; })) {
            continue;
        }
        const Vec2 a = vertices[corners[0]].position;
        const Vec2 b = vertices[corners[2]].position;
        const Rect upright{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
        const PixelRect cover = Filled(upright, letterbox).Intersection(clip);
        if (!cover.IsEmpty()) covers.push_back(cover);
    }
}

void KeepLargest(std::vector<PixelRect>& covers) {
    if (covers.size() <= kMostCovers) return;
    std::ranges::sort(covers, [](const PixelRect& a, const PixelRect& b) { return Area(a) > Area(b); });
    covers.resize(kMostCovers);
}

}  // namespace

std::vector<bool> HiddenBatches(const DrawList& list, const Letterbox& letterbox, const OpacityOf& opaque) {
    const std::span<const Batch> batches = list.Batches();
    std::vector<bool> hidden(batches.size(), false);
    std::vector<PixelRect> covers;
    for (std::size_t i = batches.size(); i-- > 0;) {
        const Batch& batch = batches[i];
        const PixelRect bounds = PaintedBounds(list, batch, letterbox);
        hidden[i] = !bounds.IsEmpty() &&
                    std::ranges::any_of(covers, [&](const PixelRect& cover) { return Holds(cover, bounds); });
        if (batch.brush.blend != Blend::Normal || (batch.sprite && !opaque(batch))) continue;
        AddCovers(list, batch, letterbox, covers);
        KeepLargest(covers);
    }
    return hidden;
}

}  // namespace platform

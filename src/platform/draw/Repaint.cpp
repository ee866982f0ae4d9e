#include "platform/draw/Repaint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <tuple>

namespace platform {
namespace {

/// Output pixels around a batch's triangles that filtering and rounding may still reach.
constexpr float kMarginPixels = 2;
/// How far ahead the lists are searched for the batch that the other one goes on with.
constexpr std::size_t kLookAhead = 8;
constexpr std::size_t kMostRectangles = 6;
/// Beyond this share of the output, painting the rest as well costs little more.
constexpr double kMostOfOutput = 0.6;

template <class T>
bool SameBytes(std::span<const T> a, std::span<const T> b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

/// Drawn the same way from triangles joined the same way, so that only the triangles that moved differ.
bool SameShape(const DrawList& a, const Batch& x, const DrawList& b, const Batch& y) {
    return x.sprite == y.sprite && x.spriteVersion == y.spriteVersion && x.brush == y.brush && x.clip == y.clip &&
           SameBytes(a.Indices(x), b.Indices(y));
}

bool LooksAlike(const DrawList& a, const Batch& x, const DrawList& b, const Batch& y) {
    return SameShape(a, x, b, y) && SameBytes(a.Vertices(x), b.Vertices(y));
}

bool SameVertex(const Vertex& a, const Vertex& b) {
    return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

void MergeCheapestPair(std::vector<PixelRect>& rects) {
    std::size_t first = 0;
    std::size_t second = 1;
    std::int64_t leastGrowth = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            const std::int64_t growth = Area(rects[i].Union(rects[j])) - Area(rects[i]) - Area(rects[j]);
            if (growth < leastGrowth) std::tie(first, second, leastGrowth) = std::tuple(i, j, growth);
        }
    }
    rects[first] = rects[first].Union(rects[second]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(second));
}

/// Overlapping rectangles become one, so that no pixel is painted twice.
void AddMerged(std::vector<PixelRect>& rects, PixelRect rect) {
    if (rect.IsEmpty()) return;
    for (auto met = rects.begin(); met != rects.end();) {
        if (met->Intersection(rect).IsEmpty()) {
            ++met;
            continue;
        }
        rect = rect.Union(*met);
        rects.erase(met);
        met = rects.begin();
    }
    rects.push_back(rect);
    if (rects.size() > kMostRectangles) MergeCheapestPair(rects);
}

/// The output's pixels that triangles reaching `extent` may touch within the clip.
PixelRect Painted(const Extent& extent, const Rect& clip, const Letterbox& letterbox) {
    const float margin = kMarginPixels / letterbox.scale;
    return letterbox.ToPixels(Rect{extent.low - margin, extent.high + margin}.Intersection(clip));
}

/// Where two batches of the same shape differ: the triangles of either that have a vertex that moved or changed. A run
/// of such triangles, which is mostly one picture's, counts as one change.
template <class AddChange>
void AddMovedTriangles(const DrawList& a, const Batch& x, const DrawList& b, const Batch& y, const Letterbox& letterbox,
                       const AddChange& addChange) {
    const std::span<const Vertex> before = a.Vertices(x);
    const std::span<const Vertex> after = b.Vertices(y);
    const std::span<const std::uint32_t> indices = a.Indices(x);
    std::optional<Extent> run;
    const auto endRun = [&] {
        if (run) addChange(Painted(*run, x.clip, letterbox));
        run.reset();
    };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::array corners{indices[i], indices[i + 1], indices[i + 2]};
        if (std::ranges::all_of(corners, [&](std::uint32_t c) { return SameVertex(before[c], after[c]); })) {
            endRun();
            continue;
        }
        if (!run) run.emplace();
        for (const std::uint32_t corner : corners) {
            run->Add(before[corner].position);
            run->Add(after[corner].position);
        }
    }
    endRun();
}

}  // namespace

std::int64_t Area(const PixelRect& rect) {
    return rect.IsEmpty() ? 0 : std::int64_t{rect.Width()} * rect.Height();
}

PixelRect PaintedBounds(const DrawList& list, const Batch& batch, const Letterbox& letterbox) {
    const std::span<const Vertex> vertices = list.Vertices(batch);
    if (vertices.empty()) return {};
    return Painted(Extent::Of(vertices), batch.clip, letterbox);
}

// The batches are matched in order, each with the first alike in the other list not far ahead. Those left
// unmatched on either side make the region.
std::optional<std::vector<PixelRect>> ChangedRegion(const DrawList& shown, const DrawList& next,
                                                    const Letterbox& letterbox, glm::ivec2 outputSize) {
    if (shown.OutputScale() != next.OutputScale()) return std::nullopt;
    const std::span<const Batch> before = shown.Batches();
    const std::span<const Batch> after = next.Batches();
    std::vector<PixelRect> rects;
    const auto changed = [&](const DrawList& list, const Batch& batch) {
        AddMerged(rects, PaintedBounds(list, batch, letterbox));
    };

    std::size_t i = 0;
    std::size_t j = 0;
    while (i < before.size() && j < after.size()) {
        if (SameShape(shown, before[i], next, after[j])) {
            AddMovedTriangles(shown, before[i], next, after[j], letterbox,
                              [&](const PixelRect& rect) { AddMerged(rects, rect); });
            ++i;
            ++j;
            continue;
        }
        // Whichever list goes on soonest with the other's batch has the ones in between unmatched; with neither
        // near, both batches are.
        std::size_t dropBefore = 1;
        std::size_t dropAfter = 1;
        for (std::size_t skip = 1; skip <= kLookAhead; ++skip) {
            if (i + skip < before.size() && LooksAlike(shown, before[i + skip], next, after[j])) {
                std::tie(dropBefore, dropAfter) = std::pair(skip, 0);
                break;
            }
            if (j + skip < after.size() && LooksAlike(shown, before[i], next, after[j + skip])) {
                std::tie(dropBefore, dropAfter) = std::pair(0, skip);
                break;
            }
        }
        for (; dropBefore > 0; --dropBefore) changed(shown, before[i++]);
        for (; dropAfter > 0; --dropAfter) changed(next, after[j++]);
    }
    for (; i < before.size(); ++i) changed(shown, before[i]);
    for (; j < after.size(); ++j) changed(next, after[j]);

    std::int64_t area = 0;
    for (const PixelRect& rect : rects) area += Area(rect);
    if (static_cast<double>(area) > kMostOfOutput * outputSize.x * outputSize.y) return std::nullopt;
    return rects;
}

}  // namespace platform

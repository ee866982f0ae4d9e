/*
 * Collects triangles into batches, each a run of vertices and indices drawn with one sprite, brush
 * and clip. Use continues the last batch or opens another, and AddQuad and AddFan append to the
 * last one. Regroup then joins batches that are drawn alike, as far as this cannot change the
 * picture. Indices count from their own batch's first vertex, not from the start of the list. At
 * the end, Letterbox fits the design screen into an output and converts rectangles to its pixels.
 */
#include "platform/draw/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

/// Pictures whose scales differ by less than this factor can share one reduced copy, and so one batch.
constexpr float kScaleTolerance = 1.25f;
/// How many batches back a batch looks for one to join; beyond that the search costs more than a call saves.
constexpr std::size_t kRegroupReach = 64;

// Scales 1 and 1.2 can share, 1 and 1.3 cannot. The batch keeps the brush it was opened with, so
// small steps do not add up: after 1 and 1.2, a scale of 1.4 is still compared with 1.
bool CanShareBatch(const Brush& a, const Brush& b) {
    return a.blend == b.blend && a.grey == b.grey &&
           std::max(a.scale, b.scale) <= std::min(a.scale, b.scale) * kScaleTolerance;
}

/// The same brush, not only a close one, so that a joined batch is drawn from the copy each of its parts would be.
bool DrawnAlike(const Batch& a, const Batch& b) {
    return a.sprite == b.sprite && a.spriteVersion == b.spriteVersion && a.clip == b.clip && a.brush == b.brush;
}

/// Touching counts, so that no pixel on a shared edge can change hands.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

Rect Enclosing(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

// Compares bytes rather than values, so 0 and -0 count as different. Empty vectors are handled
// apart because their data may be null.
template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

void DrawList::Clear(float outputScale) {
    // Clearing a vector keeps its memory, so a list that is filled again need not allocate it
    // anew.
    m_batches.clear();
    m_vertices.clear();
    m_indices.clear();
    m_clip = kDesignScreen;
    m_outputScale = outputScale;
}

void DrawList::Use(const SpritePtr& sprite, Brush brush) {
    const Bitmap* live = sprite ? sprite->LiveBitmap() : nullptr;
    const std::uint32_t version = live ? live->Version() : 0;
    // Without a sprite, or with a live bitmap, the scale is levelled so that it cannot keep two
    // batches apart.
    if (!sprite || live) brush.scale = 1;

    // A batch that got no triangles is dropped first. The one before it can then go on: use A,
    // draw, use B, use A again continues the first batch.
    if (!m_batches.empty() && m_batches.back().indexCount == 0) m_batches.pop_back();
    if (!m_batches.empty()) {
        Batch& last = m_batches.back();
        if (last.sprite == sprite && last.clip == m_clip && CanShareBatch(last.brush, brush)) {
            // A live bitmap that changed between two uses does not split the batch; the whole
            // batch takes the newer version.
            last.spriteVersion = version;
            return;
        }
    }
    m_batches.push_back({.sprite = sprite,
                         .spriteVersion = version,
                         .brush = brush,
                         .clip = m_clip,
                         .firstVertex = static_cast<std::uint32_t>(m_vertices.size()),
                         .firstIndex = static_cast<std::uint32_t>(m_indices.size())});
}

// The corners go round the rectangle from its minimum, so the fan's two triangles, 0 1 2 and 0 2
// 3, cover it without crossing. All four are transformed, which lets a quad be rotated or skewed.
void DrawList::AddQuad(const Affine& toScreen, const Rect& rect, const Rect& uv, Rgba color) {
    const Vertex corners[] = {{toScreen * rect.min, uv.min, color},
                              {toScreen * Vec2(rect.max.x, rect.min.y), {uv.max.x, uv.min.y}, color},
                              {toScreen * rect.max, uv.max, color},
                              {toScreen * Vec2(rect.min.x, rect.max.y), {uv.min.x, uv.max.y}, color}};
    AddFan(corners);
}

void DrawList::AddFan(std::span<const Vertex> corners) {
    // Fewer than three corners enclose nothing, and the unsigned count - 2 below would wrap.
    if (corners.size() < 3) return;
    if (m_batches.empty()) Use(nullptr);
    Batch& batch = m_batches.back();
    const auto count = static_cast<std::uint32_t>(corners.size());

    m_vertices.insert(m_vertices.end(), corners.begin(), corners.end());
    if (batch.brush.grey) {
        // Grey is worked into the vertex colours here, and only into the corners just added; those
        // before them already have it.
        for (Vertex& vertex : std::span(m_vertices).last(count)) vertex.color = vertex.color.Greyed();
    }
    // Every triangle starts at the first corner, so the corners must form a convex outline. Five
    // of them give 0 1 2, 0 2 3 and 0 3 4, which is 3 * (5 - 2) = 9 indices.
    for (std::uint32_t corner = 2; corner < count; ++corner) {
        m_indices.push_back(batch.vertexCount);
        m_indices.push_back(batch.vertexCount + corner - 1);
        m_indices.push_back(batch.vertexCount + corner);
    }
    batch.vertexCount += count;
    batch.indexCount += 3 * (count - 2);
}

// Moves a batch forward to an earlier group drawn alike, provided it overlaps none of the groups
// it passes, since those would otherwise end up on top of it. Of the batches A B A, the second A
// joins the first if it is clear of B, giving A B; if it touches B, all three stay.
void DrawList::Regroup() {
    struct Group {
        std::size_t lead;
        std::size_t last;
        Rect reach;
    };
    const std::span<const Batch> batches = Batches();
    std::vector<Group> groups;
    // The batches of a group, in order: each member's successor.
    std::vector<std::size_t> next(batches.size(), batches.size());
    for (std::size_t i = 0; i < batches.size(); ++i) {
        // Only what shows inside the clip counts, so hidden parts do not keep batches apart.
        const Rect reach = Extent::Of(Vertices(batches[i])).Bounds().Intersection(batches[i].clip);
        // With 100 groups the search runs from 99 down to 36.
        const std::size_t stop = groups.size() > kRegroupReach ? groups.size() - kRegroupReach : 0;
        std::size_t joined = groups.size();
        for (std::size_t g = groups.size(); g-- > stop;) {
            // Tested before the overlap: a batch may lie over the group it joins, because it is
            // drawn after that group's members.
            if (DrawnAlike(batches[groups[g].lead], batches[i])) {
                joined = g;
                break;
            }
            if (Overlap(groups[g].reach, reach)) break;
        }
        if (joined == groups.size()) {
            groups.push_back({i, i, reach});
            continue;
        }
        Group& group = groups[joined];
        // The members form a chain through `next`, in drawing order; batches.size() marks its end.
        next[group.last] = i;
        group.last = i;
        group.reach = Enclosing(group.reach, reach);
    }
    // Nothing was joined, so the lists can stay as they are without copying.
    if (groups.size() == batches.size()) return;

    std::vector<Batch>& regrouped = m_spare.batches;
    std::vector<Vertex>& vertices = m_spare.vertices;
    std::vector<std::uint32_t>& indices = m_spare.indices;
    regrouped.clear();
    vertices.clear();
    indices.clear();
    for (const Group& group : groups) {
        Batch batch = batches[group.lead];
        batch.firstVertex = static_cast<std::uint32_t>(vertices.size());
        batch.firstIndex = static_cast<std::uint32_t>(indices.size());
        batch.vertexCount = 0;
        batch.indexCount = 0;
        for (std::size_t member = group.lead; member < batches.size(); member = next[member]) {
            // The joined batch has one first vertex, so indices shift by the vertices already in
            // it: after a member with 4 vertices, index 0 becomes 4. This must come before
            // vertexCount grows.
            for (const std::uint32_t index : Indices(batches[member])) indices.push_back(batch.vertexCount + index);
            const std::span<const Vertex> moved = Vertices(batches[member]);
            vertices.insert(vertices.end(), moved.begin(), moved.end());
            batch.vertexCount += batches[member].vertexCount;
            batch.indexCount += batches[member].indexCount;
        }
        regrouped.push_back(std::move(batch));
    }
    // Only now may the lists be replaced, as `batches` and the spans above look into them. The old
    // ones become the spare, whose memory the next regrouping uses.
    m_batches.swap(regrouped);
    m_vertices.swap(vertices);
    m_indices.swap(indices);
}

// Leaves out a last batch that was opened but got no triangles, so readers and comparisons do not
// see it.
std::span<const Batch> DrawList::Batches() const {
    const bool endsEmpty = !m_batches.empty() && m_batches.back().indexCount == 0;
    return std::span(m_batches).first(m_batches.size() - endsEmpty);
}

std::span<const Vertex> DrawList::Vertices(const Batch& batch) const {
    return std::span(m_vertices).subspan(batch.firstVertex, batch.vertexCount);
}

std::span<const std::uint32_t> DrawList::Indices(const Batch& batch) const {
    return std::span(m_indices).subspan(batch.firstIndex, batch.indexCount);
}

bool DrawList::operator==(const DrawList& other) const {
    return m_outputScale == other.m_outputScale && SameBytes(m_vertices, other.m_vertices) &&
           SameBytes(m_indices, other.m_indices) && std::ranges::equal(Batches(), other.Batches());
}

Letterbox Letterbox::Fit(Vec2 outputSize) {
    // An output side below 1 counts as 1, which keeps the scale above zero.
    const Vec2 ratio = Vec2(std::max(outputSize.x, 1.f), std::max(outputSize.y, 1.f)) / kDesignSize;
    const float scale = std::min(ratio.x, ratio.y);
    // The smaller ratio fits both sides, and the rest is split evenly: an output of the design's
    // height but twice its width gets scale 1 and half a design width on either side.
    const Vec2 margin = (outputSize - kDesignSize * scale) / 2.f;
    return {scale, {std::round(margin.x), std::round(margin.y)}};
}

PixelRect Letterbox::ToPixels(const Rect& design) const {
    const Rect visible = kDesignScreen.Intersection(design);
    if (visible.IsEmpty()) return {};
    // A pixel belongs to the rectangle when its centre does, as with triangles.
    const auto edge = [](float output) { return static_cast<int>(std::ceil(output - 0.5f)); };
    const Vec2 min = ToOutput(visible.min);
    const Vec2 max = ToOutput(visible.max);
    // Pixel 10 has its centre at 10.5, so an edge at 10.4 gives 10 and one at 10.6 gives 11.
    // Rectangles that share an edge thus neither share a pixel nor leave a gap.
    return {edge(min.x), edge(min.y), edge(max.x), edge(max.y)};
}

}  // namespace platform

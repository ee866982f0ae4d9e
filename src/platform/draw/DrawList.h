#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/draw/Bitmap.h"
#include "platform/draw/Sprite.h"

namespace platform {

inline constexpr Rect kDesignScreen{{0, 0}, kDesignSize};
/// What shows where nothing is drawn, and beside the design screen in a window of another shape.
inline constexpr Rgba kBackgroundColor{0x12, 0x0B, 0x38, 0xFF};

enum class Blend : std::uint8_t { Normal, Additive };

struct Vertex {
    Vec2 position{};
    /// From (0, 0) at the picture's top left to (1, 1).
    Vec2 uv{};
    Rgba color;
};

/// The upright rectangle around the points added to it, inside out until one is.
struct Extent {
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};

    static Extent Of(std::span<const Vertex> vertices) {
        Extent extent;
        for (const Vertex& vertex : vertices) extent.Add(vertex.position);
        return extent;
    }

    void Add(Vec2 point) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    Rect Bounds() const { return {low, high}; }
};

/// How a picture is put on the screen.
struct Brush {
    /// A factor on `scale` for a tilted picture, whose edges look stepped unless it is drawn from a softer copy.
    static constexpr float kTilted = 0.7f;

    Blend blend = Blend::Normal;
    bool grey = false;
    /// About how large the picture appears against its own size; a small one is drawn from a reduced copy.
    float scale = 1;

    bool operator==(const Brush&) const = default;
};

/// A run of triangles that is drawn in one call.
struct Batch {
    /// Null for plain colour.
    SpritePtr sprite;
    /// Of a live bitmap, so that a frame differs from the last when only those pixels do.
    std::uint32_t spriteVersion = 0;
    Brush brush;
    Rect clip;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;

    bool operator==(const Batch&) const = default;
};

/// One frame's triangles, back to front, in design pixels from the top left. Clearing keeps the memory.
class DrawList {
public:
    /// `outputScale` is the output's pixels to a design pixel; text is rasterised to suit it.
    void Clear(float outputScale = 1);
    float OutputScale() const { return m_outputScale; }

    /// Takes effect with the next Use.
    void SetClip(const Rect& clip) { m_clip = clip; }
    const Rect& Clip() const { return m_clip; }

    /// Chooses what the following shapes are drawn with; null is plain colour.
    void Use(const SpritePtr& sprite, Brush brush = {});

    /// `uv.min` lands on `rect.min` and `uv.max` on `rect.max`.
    void AddQuad(const Affine& toScreen, const Rect& rect, const Rect& uv, Rgba color);
    /// Triangles fanning out from the first corner.
    void AddFan(std::span<const Vertex> corners);

    /// Moves each batch into an earlier one drawn the same way, when nothing drawn in between overlaps it, so that the
    /// same picture is drawn in fewer calls. What the list shows stays the same.
    void Regroup();

    std::span<const Batch> Batches() const;
    std::span<const Vertex> Vertices(const Batch& batch) const;
    /// Three to a triangle, counted from the batch's first vertex.
    std::span<const std::uint32_t> Indices(const Batch& batch) const;

    /// True when both give the same picture, so that the window need not present it again.
    bool operator==(const DrawList& other) const;

private:
    std::vector<Batch> m_batches;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    Rect m_clip = kDesignScreen;
    float m_outputScale = 1;
    /// What regrouping fills and swaps in, kept for the next frame's.
    struct {
        std::vector<Batch> batches;
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    } m_spare;
};

/// Where the design screen lies in an output of any shape: as large as fits, and centred.
struct Letterbox {
    float scale = 1;
    Vec2 offset{};

    static Letterbox Fit(Vec2 outputSize);

    Vec2 ToOutput(Vec2 design) const { return design * scale + offset; }
    Vec2 ToDesign(Vec2 output) const { return (output - offset) / scale; }
    /// Of the part that lies on the design screen.
    PixelRect ToPixels(const Rect& design) const;
};

}  // namespace platform

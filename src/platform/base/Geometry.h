#pragma once

#include <glm/vec2.hpp>
#include <numbers>

namespace platform {

using Vec2 = glm::vec2;

/// The screen that everything is designed for, in design pixels.
inline constexpr Vec2 kDesignSize{750, 1334};
inline constexpr float kWorldHeight = 16;
inline constexpr float kPixelsPerUnit = 1334 / kWorldHeight;

constexpr float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

constexpr float Degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

float Length(Vec2 vector);

struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// A 2D transform: where the two axes and the origin end up.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }

    /// True when it flattens everything to a line or a point.
    bool IsDegenerate() const;
    /// Of a degenerate transform, only the translation is undone.
    Affine Inverse() const;
    /// The upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;
};

}  // namespace platform

/*
 * The arithmetic behind Rect and Affine that is too long for the header: overlap, inversion and
 * bounds.
 */
#include "platform/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kSmallestArea = 1e-16f;

float Determinant(const Affine& a) {
    return a.xAxis.x * a.yAxis.y - a.xAxis.y * a.yAxis.x;
}

Vec2 Min(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vec2 Max(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

float Length(Vec2 vector) {
    return std::hypot(vector.x, vector.y);
}

Rect Rect::Intersection(const Rect& other) const {
    // Rectangles that lie apart give a max below the min, such as 3 to 2 for 0 to 2 and 3 to 5,
    // which IsEmpty reports.
    return {Max(min, other.min), Min(max, other.max)};
}

bool Affine::IsDegenerate() const {
    return std::abs(Determinant(*this)) < kSmallestArea;
}

Affine Affine::Inverse() const {
    if (IsDegenerate()) return {.origin = -origin};
    const float determinant = Determinant(*this);
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // This needs the inverted axes set above.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 half = rect.Size() / 2.f;
    // Absolute values add up the furthest reach of any corner: a 4 by 2 rectangle turned by 90
    // degrees reaches 1 and 2, so its bounds are 2 by 4.
    const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
    return Rect::Around(*this * rect.Centre(), reach * 2.f);
}

}  // namespace platform

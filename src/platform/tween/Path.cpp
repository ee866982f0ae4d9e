/*
 * Turns points into a chain of straight segments and finds places on it by distance. The
 * constructor drops repeats, replaces the points with samples of a curve if asked to, and sums the
 * segment lengths into m_distances, which runs parallel to m_corners. At searches those sums and
 * interpolates within one segment.
 */
#include "platform/tween/Path.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kStepsPerCurve = 24;

/// Its tangents are in proportion to the leg, so that a short leg beside a long one makes no loop.
Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
    const Vec2 span = to - from;
    const float leg = Length(span);
    // At an end of the path `before` equals `from`, so the factor is 1 and the tangent is the leg
    // itself. `from` and `to` must differ, or this could divide zero by zero.
    const Vec2 leaving = (to - before) * (leg / (leg + Length(from - before)));
    const Vec2 arriving = (after - from) * (leg / (leg + Length(after - to)));
    return from + t * (leaving + t * (3.f * span - 2.f * leaving - arriving + t * (leaving + arriving - 2.f * span)));
}

std::vector<Vec2> Smoothed(const std::vector<Vec2>& points) {
    const int last = static_cast<int>(points.size()) - 1;
    const auto point = [&](int i) { return points[std::clamp(i, 0, last)]; };

    std::vector<Vec2> corners;
    for (int i = 0; i < last; ++i) {
        // Stops short of t = 1, since that corner opens the next curve; the last point is added
        // after the loop. Three points give 2 * 24 + 1 = 49 corners.
        for (int step = 0; step < kStepsPerCurve; ++step) {
            const float t = static_cast<float>(step) / kStepsPerCurve;
            corners.push_back(CatmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), t));
        }
    }
    corners.push_back(points.back());
    return corners;
}

}  // namespace

Path::Path(std::vector<Vec2> points, PathType type) : m_corners(std::move(points)), m_distances{0} {
    // Equal neighbours would make a leg of length zero, which CatmullRom cannot divide by.
    m_corners.erase(std::unique(m_corners.begin(), m_corners.end()), m_corners.end());
    if (type == PathType::CatmullRom) m_corners = Smoothed(m_corners);
    for (std::size_t i = 1; i < m_corners.size(); ++i) {
        m_distances.push_back(m_distances.back() + Length(m_corners[i] - m_corners[i - 1]));
    }
}

Vec2 Path::At(float share) const {
    const float distance = std::max(share, 0.f) * m_distances.back();
    // The first sum beyond the distance, so the segment before it has a length above zero. With
    // sums 0, 3 and 7, a share of 0.5 is 3.5 and lies 0.125 into the second segment. A share of 1
    // finds none and gives the last corner.
    const auto next = std::ranges::upper_bound(m_distances, distance);
    if (next == m_distances.end()) return m_corners.back();

    const auto i = next - m_distances.begin();
    const float t = (distance - m_distances[i - 1]) / (m_distances[i] - m_distances[i - 1]);
    return m_corners[i - 1] + (m_corners[i] - m_corners[i - 1]) * t;
}

}  // namespace platform

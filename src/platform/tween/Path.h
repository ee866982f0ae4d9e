#pragma once

#include <vector>

#include "platform/base/Geometry.h"

namespace platform {

enum class PathType { Linear, CatmullRom };

/// A way through some points, measured so that it can be walked at an even speed.
class Path {
public:
    /// Needs at least one point.
    Path(std::vector<Vec2> points, PathType type);

    /// The place at a share of the whole length.
    Vec2 At(float share) const;

private:
    std::vector<Vec2> m_corners;
    /// From the start to each corner.
    std::vector<float> m_distances;
};

}  // namespace platform

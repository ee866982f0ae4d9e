#pragma once

namespace platform {

enum class Axes { None, X, Y, All };

/// `axis` is an index into a Vec2.
constexpr bool Includes(Axes axes, int axis) {
    return (static_cast<int>(axes) >> axis & 1) != 0;
}

}  // namespace platform

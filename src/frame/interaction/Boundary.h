#pragma once

namespace Torvane::SDK {

/// The area that something may float about in.
struct Boundary {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

}  // namespace Torvane::SDK

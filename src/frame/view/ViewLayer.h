#pragma once

namespace Torvane::SDK {

/// The bands of drawing orders; each value is the lowest order of its band.
enum class ViewLayer { Low = 300, Middle = 500, Hight = 800, Toast = 950 };

}  // namespace Torvane::SDK

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/draw/DrawList.h"

namespace platform {

/// In pixels; none for an empty rectangle.
std::int64_t Area(const PixelRect& rect);

/// The output's pixels that the batch may touch, with a margin for filtering and rounding.
PixelRect PaintedBounds(const DrawList& list, const Batch& batch, const Letterbox& letterbox);

/// Where `next` may look different from `shown` on an output of `outputSize` pixels: a few rectangles, none when the
/// two look alike, or nothing when so much differs that painting all of it costs about the same. A pixel outside the
/// rectangles is covered by the same batches in the same order in both lists.
std::optional<std::vector<PixelRect>> ChangedRegion(const DrawList& shown, const DrawList& next,
                                                    const Letterbox& letterbox, glm::ivec2 outputSize);

}  // namespace platform

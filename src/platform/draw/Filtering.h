#pragma once

#include "platform/draw/DrawList.h"
#include "platform/draw/EdgeSpreading.h"

// What the window and screenshots both do to a picture before they sample it.
namespace platform {

inline constexpr int kMaxHalvings = 4;

/// The sprite's pixels, with the colours of its edges carried into the clear pixels beside them. Blending between
/// neighbours would otherwise draw a dark fringe. A live bitmap is taken as it is, and a baked picture whose edges
/// were spread as it was baked is only decoded.
Bitmap PixelsToSample(const Sprite& sprite, bool grey);

/// How often to halve a picture that covers `shownWidth` output pixels, so that no pixel is skipped and none shimmers.
int HalvingsFor(int pixelWidth, float shownWidth);
int HalvingsFor(const Batch& batch, int pixelWidth, float outputScale);
/// How many output pixels wide the batch's picture appears, about.
float ShownWidth(const Batch& batch, float outputScale);

Bitmap Halved(const Bitmap& source);
/// Reduced to `width` by `height`, each pixel the average of what it covers of the source, by coverage and opacity.
Bitmap Resized(const Bitmap& source, int width, int height);
Bitmap Cropped(const Bitmap& source, const PixelRect& area);
void TurnGrey(Bitmap& bitmap);

}  // namespace platform

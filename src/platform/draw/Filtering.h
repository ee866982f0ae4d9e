#pragma once

#include "platform/draw/DrawList.h"

// What the window and screenshots both do to a picture before they sample it.
namespace platform {

inline constexpr int kMaxHalvings = 4;

/// The sprite's pixels, with the colours of its edges carried into the clear pixels beside them. Blending between
/// neighbours would otherwise draw a dark fringe. A live bitmap is taken as it is.
Bitmap PixelsToSample(const Sprite& sprite, bool grey);

/// How often to halve the batch's picture, `pixelWidth` wide, so that sampling skips no pixel and nothing shimmers.
int HalvingsFor(const Batch& batch, int pixelWidth, float outputScale);

Bitmap Halved(const Bitmap& source);
Bitmap Cropped(const Bitmap& source, const PixelRect& area);
void TurnGrey(Bitmap& bitmap);

}  // namespace platform

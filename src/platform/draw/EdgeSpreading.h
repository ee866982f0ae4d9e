#pragma once

#include "platform/draw/Bitmap.h"

// Apart from the rest of the drawing code, since the build spreads the edges of the content's pictures with it: a
// change elsewhere in drawing then bakes no picture again.
namespace platform {

/// Carries the colours of the picture's edges into the clear pixels beside them, which stay clear. Blending between
/// neighbours would otherwise draw a dark fringe.
void SpreadEdges(Bitmap& bitmap);

}  // namespace platform

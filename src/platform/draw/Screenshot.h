#pragma once

#include "platform/draw/DrawList.h"

namespace platform {

/// Draws the list as a graphics card would, with neither window nor renderer. SDL's software renderer is no use
/// for this: it does not filter triangles' pictures and leaves seams between them.
Bitmap Screenshot(const DrawList& list, Vec2 outputSize = kDesignSize);

}  // namespace platform

#pragma once

#include "platform/draw/Sprite.h"

namespace platform {

/// A smooth white disc for lines and plain particles, kept in a slot. A clear rim surrounds it.
struct Disc {
    /// The disc's share of the picture's width.
    static constexpr float kShare = 0.75f;

    Disc();

    SpritePtr sprite;
};

}  // namespace platform

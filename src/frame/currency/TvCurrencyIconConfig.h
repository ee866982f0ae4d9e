#pragma once

#include "platform/draw/Sprite.h"
#include "platform/scene/Node.h"

namespace platform {
class Image;
}

namespace Torvane::SDK {

/// Shows a reward's picture on the image of its own node. It can be used before that node has ever been active.
class TvCurrencyIconConfig : public platform::Component {
public:
    /// The coin or the local cash for their asset types. Any other number leaves the picture as it is.
    void SetIcon(int type);
    void SetIcon(platform::SpritePtr sp2);
    /// Makes the longer side `frameSize`, in the shape of the picture.
    void FitSize(int frameSize);
    platform::SpritePtr GetSprite() const;

    platform::Image* icon() const;
};

}  // namespace Torvane::SDK

#pragma once

#include "platform/draw/Sprite.h"
#include "platform/scene/Node.h"

namespace Lumo {

/// A switch that changes the picture of its own node. In a template: `onSprite` and `offSprite`.
class ToggleButton final : public platform::Component {
public:
    /// For the player's clicks only.
    platform::Signal<bool> onValueChange;

    bool On() const { return on; }
    void SetOn(bool value);

private:
    void Configure(const platform::Attributes& attributes) override;
    void Start() override;

    void Flip();

    platform::SpritePtr onSprite;
    platform::SpritePtr offSprite;
    bool on = false;
};

}  // namespace Lumo

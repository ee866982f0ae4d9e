#pragma once

#include "platform/scene/Node.h"

// Endless motions for decorations.
namespace Lumo {

/// Turns its node by a degree each frame.
class RotateTools final : public platform::Component {
    void Update() override;
};

/// Moves its node up or down by up to 20 pixels, and back.
class FloatTransition final : public platform::Component {
    void Start() override;
};

}  // namespace Lumo

#pragma once

#include "platform/scene/Node.h"

namespace Torvane::SDK {

/// Turns its node steadily about the vertical axis, like a coin on its edge.
class Rotate final : public platform::Component {
    void Start() override;
    void Update() override;

    /// Degrees; it goes on from the turn that the node had at first.
    float angle = 0;
};

}  // namespace Torvane::SDK

#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// Turns its node for ever, on real time: a spinner must not stop with the game.
class Revolving final : public Component {
private:
    void Configure(const Attributes& attributes) override;
    void Update() override;

    /// Degrees a second, anticlockwise.
    float m_speed = 0;
};

}  // namespace platform

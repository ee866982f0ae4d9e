#pragma once

#include "platform/scene/Node.h"

namespace platform {
class Particles;
}

namespace Torvane::SDK {

/// The wheel's pointer, which each passing peg flicks. Its node has a trigger, and sparks as its first child.
class GameWheelArraw final : public platform::Component {
public:
    /// Leans back against the wheel that has stopped.
    void Rest();

private:
    void Awake() override;
    void Flick();

    platform::Particles* particleSystem = nullptr;
};

}  // namespace Torvane::SDK

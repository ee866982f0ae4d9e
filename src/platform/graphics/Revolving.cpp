/*
 * Adds speed times real elapsed time to its node's angle on every update.
 */
#include "platform/graphics/Revolving.h"

#include <cmath>

#include "platform/resources/Attributes.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Node.h"

namespace platform {

void Revolving::Configure(const Attributes& attributes) {
    m_speed = attributes.Number("speed");
}

void Revolving::Update() {
    constexpr float kFullTurn = 360;
    // Wrapping keeps the angle small however long it runs: 350 + 20 becomes 10.
    GetNode()->SetAngle(std::fmod(GetNode()->Angle() + m_speed * TheClock().RealDeltaTime(), kFullTurn));
}

}  // namespace platform

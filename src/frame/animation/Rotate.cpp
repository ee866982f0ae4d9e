#include "frame/animation/Rotate.h"

#include <cmath>

#include "platform/runtime/Runtime.h"

namespace Torvane::SDK {

void Rotate::Start() {
    angle = GetNode()->Turn();
}

void Rotate::Update() {
    constexpr float kDegreesPerSecond = 100;
    angle = std::fmod(angle + kDegreesPerSecond * platform::TheClock().DeltaTime(), 360.f);
    GetNode()->SetTurn(angle);
}

}  // namespace Torvane::SDK

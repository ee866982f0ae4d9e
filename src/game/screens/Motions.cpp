#include "game/screens/Motions.h"

#include <cmath>

#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"

namespace Lumo {

using namespace platform;

// A degree a frame at the full rate, however often the frames come.
void RotateTools::Update() {
    constexpr float kDegreesPerSecond = 60;
    GetNode()->SetAngle(std::fmod(GetNode()->Angle() + kDegreesPerSecond * TheClock().DeltaTime(), 360.f));
}

void FloatTransition::Start() {
    constexpr int kReach = 20;
    const Vec2 offset(0, TheRandom().Below(-kReach, kReach));
    MoveBy(GetNode(), offset, 1).Eased(Ease::Linear).Looped(kEndless, Loop::Yoyo);
}

}  // namespace Lumo

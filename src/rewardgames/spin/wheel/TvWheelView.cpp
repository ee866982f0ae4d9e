/*
 * Gives the shared entrance the turntable's Show as its action, and keeps the mark on the button
 * turning clockwise, one turn a second.
 */
#include "rewardgames/spin/wheel/TvWheelView.h"

#include "core/facade/TvSDK.h"
#include "platform/tween/Tweens.h"
#include "rewardgames/spin/common/SpinGame.h"

namespace Torvane::SDK {

using namespace platform;

constexpr float kSecondsPerTurn = 1;

TvWheelView::TvWheelView() : SpinEntrance(SpinGame::kWheel, &TvSDK::Turntable::Show) {}

void TvWheelView::Awake() {
    SpinEntrance::Awake();
    mPoint = Find("**/mPoint");
    // 0 and 360 degrees look the same, so the loop starts over without a jump.
    TweenValue(this, 0, 360, kSecondsPerTurn, [this](double degrees) { mPoint->SetAngle(-RoundToInt(degrees)); })
        .Eased(Ease::Linear)
        .Looped(kEndless);
}

}  // namespace Torvane::SDK

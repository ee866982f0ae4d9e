/*
 * Decides whether a begun play opens the wheel, and reports and tracks the refusals.
 */
#include "rewardgames/spin/wheel/GameWheelController.h"

namespace Torvane::SDK {

void GameWheelController::OnBegun(const Adv& adv, const DelegatePtr& viewImp) {
    // With a total of 10, level 9 still opens the wheel and level 10 is refused.
    if (adv.level < adv.total) return SpinGameController::OnBegun(adv, viewImp);
    viewImp->OnFailed(ResultType::MaxLimit);
    TrackRefusal("达到最大次数");
}

void GameWheelController::OnBeginFailed(const MsgAckRoot&, const DelegatePtr& viewImp) {
    TrackRefusal("网络错误");
    viewImp->OnFailed(Game().beginFailure);
}

}  // namespace Torvane::SDK

/*
 * Opens the prize wheel through its controller if the gate admits the caller's delegate, and
 * closes it without such a check.
 */
#include "core/facade/TvSDK.h"
#include "frame/view/Global.h"
#include "rewardgames/spin/wheel/GameWheelController.h"

namespace Torvane::SDK {

void TvSDK::Turntable::Show(const DelegatePtr& viewImp) {
    if (kTurntableGate.Admits(viewImp)) Global::GetController<GameWheelController>().Show(Transfer(viewImp));
}

void TvSDK::Turntable::Close() {
    Global::GetController<GameWheelController>().Close();
}

}  // namespace Torvane::SDK

/*
 * Forwards the public slot calls to GameSlotController, which Global provides. The delegate goes
 * through Transfer first, while the completion callback is moved on as it is.
 */
#include "core/facade/TvSDK.h"
#include "frame/view/Global.h"
#include "rewardgames/spin/slot/GameSlotController.h"

namespace Torvane::SDK {

void TvSDK::Slot::Show(const DelegatePtr& viewImp) {
    Global::GetController<GameSlotController>().Show(Transfer(viewImp));
}

void TvSDK::Slot::RegisterActivityComplete(platform::Action action) {
    Global::GetController<GameSlotController>().RegisterActivityComplete(std::move(action));
}

void TvSDK::Slot::Close() {
    Global::GetController<GameSlotController>().Close();
}

}  // namespace Torvane::SDK


/*
 * Leads the SDK's raffle calls to the one TvRaffleController, putting the caller's delegate
 * through Transfer on the way in.
 */
#include "core/facade/Gate.h"
#include "core/facade/TvSDK.h"
#include "rewardgames/spin/lucky/TvRaffleController.h"

namespace Torvane::SDK {

void TvSDK::Raffle::Show(const DelegatePtr& viewImp) {
    TvRaffleController::Instance().Show(Transfer(viewImp));
}

void TvSDK::Raffle::Remove() {
    TvRaffleController::Instance().Close();
}

}  // namespace Torvane::SDK

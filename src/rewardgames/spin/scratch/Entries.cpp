/*
 * Passes the SDK's calls to show and to remove the scratch game on to its controller, with the
 * caller's delegate converted by `Transfer`.
 */
#include "core/facade/Gate.h"
#include "core/facade/TvSDK.h"
#include "frame/view/Global.h"
#include "rewardgames/spin/scratch/ScratchGameController.h"

namespace Torvane::SDK {

void TvSDK::Scratch::Show(const DelegatePtr& viewImp) {
    Global::GetController<ScratchGameController>().Show(Transfer(viewImp));
}

void TvSDK::Scratch::Remove() {
    Global::GetController<ScratchGameController>().Remove(eGameCode::scratch);
}

}  // namespace Torvane::SDK

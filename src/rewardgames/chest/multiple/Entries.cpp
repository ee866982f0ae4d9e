#include "core/facade/Gate.h"
#include "core/facade/TvSDK.h"
#include "frame/view/Global.h"
#include "rewardgames/chest/multiple/MultipleGameController.h"

namespace Torvane::SDK {

void TvSDK::Multiple::Show(const DelegatePtr& viewImp) {
    Global::GetController<MultipleGameController>().Show(Transfer(viewImp));
}

void TvSDK::Multiple::Show(const std::string& gameCode, const DelegatePtr& viewImp) {
    Global::GetController<MultipleGameController>().Show(gameCode, Transfer(viewImp));
}

void TvSDK::Multiple::Remove() {
    Global::GetController<MultipleGameController>().Remove();
}

}  // namespace Torvane::SDK

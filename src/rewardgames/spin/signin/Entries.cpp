/*
 * Forwards the public sign-in calls to GameSignInController. The two queries read the model
 * directly and so never wait for the server.
 */
#include "core/facade/Gate.h"
#include "core/facade/TvSDK.h"
#include "frame/view/Global.h"
#include "rewardgames/spin/signin/GameSignInController.h"

namespace Torvane::SDK {
namespace {

GameSignInController& Controller() {
    return Global::GetController<GameSignInController>();
}

}  // namespace

void TvSDK::SignIn::Show(const DelegatePtr& viewImp) {
    // When the gate refuses the delegate, the controller is not reached at all.
    if (kSignInGate.Admits(viewImp)) Controller().Show(eGameCode::checkin, Transfer(viewImp));
}

void TvSDK::SignIn::RegeistSignInComplete(FlagCallback act) {
    Controller().RegeistSignInComplete(std::move(act));
}

void TvSDK::SignIn::RegeistTodayFinish(platform::Action act) {
    Controller().RegisterTodayComplete(std::move(act));
}

bool TvSDK::SignIn::HasSignInToday() {
    return GameSignInController::HasSignToday();
}

int TvSDK::SignIn::HasSignInDays() {
    // The count is a stored one, so it is available before the first reply of a run.
    return GameSignInController::HasSignDays();
}

void TvSDK::SignIn::Remove() {
    Controller().Close();
}

}  // namespace Torvane::SDK

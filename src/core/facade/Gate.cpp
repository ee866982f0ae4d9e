#include "core/facade/Gate.h"

#include "core/login/LoginUserInfo.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/delegate/ForwardingDelegare.h"

namespace Torvane::SDK {

bool Gate::Admits(const DelegatePtr& viewImp) const {
    return Check([viewImp](ResultType reason) {
        if (viewImp) viewImp->OnFailed(reason);
    });
}

bool Gate::Admits(const std::function<void(const AchievementConfig&)>& act) const {
    return Check([&act](ResultType reason) { platform::Call(act, AchievementConfig{.code = reason}); });
}

bool Gate::Check(const std::function<void(ResultType)>& refuse) const {
    // In this order: the entrance table is fixed by its first use, which must not come before the sign-in.
    const bool signedIn = LoginUserInfo::IsSignedIn();
    if (signedIn && (!entrance || TvEntrance::Available()[*entrance])) return true;

    refuse(signedIn ? ResultType::ServerNo : ResultType::NotInitialized);
    AppsFlyerEventTracker::Track(touchOff, {{"result", "0"}, {"reason", signedIn ? whenOff : whenSignedOut}});
    return false;
}

DelegatePtr Transfer(const DelegatePtr& viewImp) {
    return std::make_shared<TransferViewDelegare>(viewImp);
}

}  // namespace Torvane::SDK

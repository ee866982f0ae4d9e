#include "rewardgames/spin/common/SpinEntrance.h"

#include "core/login/LoginUserInfo.h"
#include "frame/delegate/ViewImp.h"
#include "frame/events/GameEventManager.h"
#include "platform/graphics/Text.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "rewardgames/spin/common/SpinGame.h"
#include "rewardgames/spin/common/Toasts.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

/// Tells the player why a tap opened nothing. Without plays the wheel refuses, and the others close before they show.
class EntranceDelegate final : public ViewImp {
public:
    void OnFailed(ResultType failureReason) override {
        ViewImp::OnFailed(failureReason);
        if (failureReason == ResultType::MaxLimit) ToastNoPlaysLeft();
    }

    void OnShow() override {
        ViewImp::OnShow();
        if (m_closed) ToastNoPlaysLeft();
    }

    void OnDestroy(DismissReason dismissReason) override {
        ViewImp::OnDestroy(dismissReason);
        m_closed = true;
    }

private:
    static void ToastNoPlaysLeft() { PhoneInfoWrapper::ShowCenterToast(Translate("spin_no_plays"), kSpinToastSeconds); }

    bool m_closed = false;
};

}  // namespace

void SpinEntrance::Awake() {
    Find<Button>("mOpenBtn")->onClick.Add(this, &SpinEntrance::OnOpenBtnClick);
    GameEventManager::AddEvent(eventType::LoginABServer, {this, &SpinEntrance::ShowIfOffered});
}

void SpinEntrance::ShowIfOffered() {
    // Asked before the sign-in, the entrance table would stay all off for the whole run.
    GetNode()->SetActive(LoginUserInfo::IsSignedIn() && TvEntrance::Available()[*m_game.gate.entrance]);
}

void SpinEntrance::OnOpenBtnClick() {
    m_open(std::make_shared<EntranceDelegate>());
}

}  // namespace Torvane::SDK

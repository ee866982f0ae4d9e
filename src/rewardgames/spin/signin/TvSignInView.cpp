#include "rewardgames/spin/signin/TvSignInView.h"

#include "core/entrance/TvEntrance.h"
#include "core/facade/TvSDK.h"
#include "core/login/SDKLogin.h"
#include "frame/delegate/ViewImp.h"
#include "frame/events/GameEventManager.h"
#include "frame/view/Global.h"
#include "platform/ui/Button.h"
#include "rewardgames/spin/signin/GameSignInController.h"

namespace Torvane::SDK {

/// Knows whether the calendar that it asked for has appeared or been refused.
class TvSignInView::Opening final : public ViewImp {
public:
    bool answered = false;

    void OnShow() override {
        answered = true;
        ViewImp::OnShow();
    }

    void OnFailed(ResultType reason) override {
        answered = true;
        ViewImp::OnFailed(reason);
    }
};

void TvSignInView::OpenCalendar() {
    if (m_opening && !m_opening->answered) return;
    m_opening = std::make_shared<Opening>();
    TvSDK::SignIn::Show(m_opening);
}

void TvSignInView::Awake() {
    mBtn = Find("mBtn");
    mPoint = mBtn->Find("mPoint");
    mBtn->Get<platform::Button>()->onClick.Add(this, &TvSignInView::OpenCalendar);
    mPoint->SetActive(false);
    ShowButton(false);

    GameEventManager::AddEvent(eventType::LoginABServer, {this, &TvSignInView::Register});
    if (SDKLogin::VRXData()) Register();
}

void TvSignInView::Register() {
    if (!TvEntrance::Available()[TvEntrance::EntranceType::SignIn]) return;
    // As handlers with an owner, both drop out when this button is destroyed.
    auto& controller = Global::GetController<GameSignInController>();
    controller.RegeistSignInComplete({this, &TvSignInView::OnSignInComplete});
    controller.RegisterTodayComplete({this, &TvSignInView::OnTodayFinish});
}

void TvSignInView::ShowButton(bool shown) {
    mBtn->SetActive(shown);
    // The column of entrances closes up over an inactive node.
    GetNode()->SetActive(shown);
}

void TvSignInView::OnSignInComplete(bool signIn) {
    ShowButton(!signIn);
    const bool isDue = !TvSDK::SignIn::HasSignInToday();
    mPoint->SetActive(isDue);
    if (isDue) OpenCalendar();
}

}  // namespace Torvane::SDK

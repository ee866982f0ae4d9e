/*
 * Runs the window with the gift's result: the view's signals arrive here and lead to the cash-out,
 * to giving up or to the claim listeners. A successful withdrawal and a confirmed abandonment both
 * end in FinishProgram. SetAmout and AllowLeaving do nothing without a view, so they have to
 * follow Show.
 */
#include "cashout/tasks/gift/MDGWithdrawTipsController.h"

#include "cashout/tasks/gift/MDGController.h"
#include "cashout/withdraw/TvWithdrawController.h"
#include "core/ads/AdAdapter.h"
#include "core/login/LoginUserInfo.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/log/TvDebug.h"
#include "frame/view/Global.h"
#include "frame/view/VPath.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

void FinishProgram() {
    // The flag goes first, so that MDGDoneCallback finds the task finished.
    MDGModel::Inst().SetTaskFinshed(true);
    Global::GetController<MDGController>().MDGDoneCallback();
}

class WithdrawRequest final : public RequestDelegate {
    void OnBegin() override {}
    void OnFailed(const std::string&) override {}

    void OnSuccess() override {
        TvDebug::Log("MDGWithdrawTipsController->提现完成，设置 TaskFinshed = true", ColorType::ThreeDays);
        FinishProgram();
    }
};

}  // namespace

MDGWithdrawTipsController::MDGWithdrawTipsController()
    : LayeredController(VPath::MDGWithdrawTipsView, ViewLayer::Middle) {}

void MDGWithdrawTipsController::Show(bool isWithdraw) {
    const bool wasOpen = mView;
    if (!OpenWindow()) return;
    mView->SetIsWithdraw(isWithdraw);
    // A window that was open has its handlers already; adding them again could make one press act
    // twice.
    if (wasOpen) return;

    mView->onWithdraw.Add(this, &MDGWithdrawTipsController::Withdraw);
    mView->onAbandon.Add(this, &MDGWithdrawTipsController::Abandon);
    // The signal is raised at the press, so listeners added after Show are heard too.
    mView->onClaim.Add(this, [this] { m_DefultCoreClaimEvent(); });
    mView->onLeave.Add(this, &MDGWithdrawTipsController::Leave);
}

void MDGWithdrawTipsController::SetAmout(float amout) {
    if (mView) mView->SetAmout(amout);
}

void MDGWithdrawTipsController::AddDefultCoreClaimEvent(const Handler<>& cb) {
    if (!m_DefultCoreClaimEvent.Contains(cb)) m_DefultCoreClaimEvent.Add(cb);
}

void MDGWithdrawTipsController::AllowLeaving() {
    if (mView) mView->AllowLeaving();
}

void MDGWithdrawTipsController::Withdraw() {
    // The window goes before the cash-out opens. The program is finished in OnSuccess, so a failed
    // withdrawal leaves it unfinished.
    Leave();
    TvWithdrawController::Show(TvEnum::WITHDRAW_ONCE, FirstTotal(LoginUserInfo::smallWithdrawDatas()),
                               std::make_shared<WithdrawRequest>());
}

void MDGWithdrawTipsController::Abandon() {
    AppsFlyerEventTracker::TrackEvent("3day_Abandoned");
    FinishProgram();
    Close();
}

void MDGWithdrawTipsController::Leave() {
    Close();
    TvBannerWrapper::RemoveBanner();
}

}  // namespace Torvane::SDK

/*
 * Opens the account window and hands the chosen tier, the show type and the request delegate
 * through the outer view to the WithdrawRequestView inside it. The outer view only forwards, so
 * the form's state and checks live in that inner component.
 */
#include "cashout/withdraw/TvWithdrawRequestController.h"

#include "frame/view/Global.h"

namespace Torvane::SDK {

void TvWithdrawRequestView::Awake() {
    m_content = Find<WithdrawRequestView>("WithdrawRequestView");
}

// Needs Awake to have run, since `m_content` is null until then.
void TvWithdrawRequestView::Show(const WithdrawLimitInfo& withdrawData, int withdrawType,
                                 RequestDelegatePtr requestDelegate) {
    m_content->Show(withdrawData, withdrawType, std::move(requestDelegate));
}

TvWithdrawRequestController::TvWithdrawRequestController()
    : LayeredController("TvViews/TvWithdrawRequestView", ViewLayer::Middle) {}

void TvWithdrawRequestController::Show(const WithdrawLimitInfo& withdrawData, int withdrawType,
                                       RequestDelegatePtr requestDelegate) {
    TvWithdrawRequestView* view = Global::GetController<TvWithdrawRequestController>().OpenWindow();
    if (view) view->Show(withdrawData, withdrawType, std::move(requestDelegate));
}

void TvWithdrawRequestController::CloseWindow() {
    Global::GetController<TvWithdrawRequestController>().Close();
}

}  // namespace Torvane::SDK

/*
 * Opens and closes the cash-out window through static calls, which reach the controller held by
 * Global and go on to its view.
 */
#include "cashout/withdraw/TvWithdrawController.h"

#include "frame/view/Global.h"

namespace Torvane::SDK {

TvWithdrawController::TvWithdrawController() : LayeredController("TvViews/TvWithdrawView", ViewLayer::Middle) {
    SetModel<TvWithdrawModel>();
}

TvWithdrawController& TvWithdrawController::Inst() {
    return Global::GetController<TvWithdrawController>();
}

void TvWithdrawController::Show(int withdrawType, float amount, RequestDelegatePtr requestDelegate,
                                const DelegatePtr&) {
    TvWithdrawController& self = Inst();
    // Copied before the move below empties the parameter; the view gets its own handle, and only
    // if the window opens.
    self.requestDelegate = requestDelegate;
    if (self.OpenWindow()) self.mView->Show(withdrawType, amount, std::move(requestDelegate));
}

void TvWithdrawController::CloseWindow() {
    if (TvWithdrawView* view = Inst().mView) view->Close();
}

}  // namespace Torvane::SDK

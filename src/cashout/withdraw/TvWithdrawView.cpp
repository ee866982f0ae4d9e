/*
 * Passes each opening on to the inner view found in Awake, which must therefore have run before
 * Show is called.
 */
#include "cashout/withdraw/TvWithdrawView.h"

#include "cashout/withdraw/WithdrawInnerView.h"

namespace Torvane::SDK {

void TvWithdrawView::Awake() {
    m_innerView = Find<WithdrawInnerView>("WithdrawInnerView");
}

void TvWithdrawView::Show(int withdrawType, float amount, RequestDelegatePtr requestDelegate) {
    m_innerView->Show(withdrawType, amount, std::move(requestDelegate), nullptr);
}

}  // namespace Torvane::SDK

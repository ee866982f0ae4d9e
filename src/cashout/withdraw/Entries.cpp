/*
 * Opens the cash-out window for the host: the TvSDK calls go through the TvLib instance to
 * TvWithdrawController.
 */
#include "cashout/withdraw/TvWithdrawController.h"
#include "core/facade/TvSDK.h"
#include "core/library/TvImp.h"

namespace Torvane::SDK {

void TvLib::ShowWithdrawView(int type) {
    TvWithdrawController::Show(type, 1);
}

void TvLib::ShowSmallWithdrawView(int type, ResultCallback completedDelegate, float amount) {
    // The controller takes a delegate, so the callback is wrapped in one and moved into it.
    TvWithdrawController::Show(type, amount,
                               std::make_shared<TvImp::WithdrawDelegateImp>(std::move(completedDelegate)));
}

void TvSDK::Withdraw::Show(int type) {
    TvLib::Instance().ShowWithdrawView(type);
}

// The library call takes the callback before the amount, the reverse of the order here.
void TvSDK::Withdraw::ShowMicro(int type, float amount, ResultCallback complete) {
    TvLib::Instance().ShowSmallWithdrawView(type, std::move(complete), amount);
}

}  // namespace Torvane::SDK

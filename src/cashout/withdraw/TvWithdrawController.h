#pragma once

#include "cashout/withdraw/TvWithdrawView.h"
#include "frame/delegate/ViewDelegare.h"
#include "frame/view/BaseController.h"

namespace Torvane::SDK {

class TvWithdrawModel final : public PublishedModel<TvWithdrawModel> {};

/// The cash-out window, through which every balance leaves the game.
class TvWithdrawController final : public LayeredController<TvWithdrawView> {
public:
    TvWithdrawController();

    static TvWithdrawController& Inst();

    /// `withdrawType` is one of TvEnum or `WithdrawWay::Novice`; `amount` counts for a gift card alone.
    /// `requestDelegate` hears of each request that is sent, even after the window has closed. `viewDelegare` hears
    /// nothing.
    static void Show(int withdrawType, float amount, RequestDelegatePtr requestDelegate = nullptr,
                     const DelegatePtr& viewDelegare = nullptr);
    static void CloseWindow();

private:
    RequestDelegatePtr requestDelegate;
};

}  // namespace Torvane::SDK

#pragma once

#include "cashout/withdraw/WithdrawRequestView.h"
#include "frame/view/BaseController.h"

namespace Torvane::SDK {

class TvWithdrawRequestView final : public View::BaseView {
public:
    using BaseView::Show;
    void Show(const WithdrawLimitInfo& withdrawData, int withdrawType, RequestDelegatePtr requestDelegate);

protected:
    void Awake() override;

private:
    WithdrawRequestView* m_content = nullptr;
};

/// The window in which the player names the account to be paid.
class TvWithdrawRequestController final : public LayeredController<TvWithdrawRequestView> {
public:
    TvWithdrawRequestController();

    /// `withdrawType` is the cash-out window's show type.
    static void Show(const WithdrawLimitInfo& withdrawData, int withdrawType, RequestDelegatePtr requestDelegate);
    static void CloseWindow();
};

}  // namespace Torvane::SDK

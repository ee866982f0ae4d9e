/*
 * Declares the window's outer view, which holds a pointer to its inner view and forwards an
 * opening's type, amount and request delegate.
 */
#pragma once

#include "core/library/TvWithdrawData.h"
#include "frame/view/BaseView.h"

namespace Torvane::SDK {

class WithdrawInnerView;

class TvWithdrawView final : public View::BaseView {
public:
    using BaseView::Show;
    void Show(int withdrawType, float amount, RequestDelegatePtr requestDelegate);

protected:
    void Awake() override;

private:
    WithdrawInnerView* m_innerView = nullptr;
};

}  // namespace Torvane::SDK

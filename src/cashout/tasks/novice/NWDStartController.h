/*
 * Declares the window that takes the novice claim and the controller that opens it; the view keeps
 * the delegate from its opening until the claim passes it on.
 */
#pragma once

#include "frame/delegate/ViewDelegare.h"
#include "frame/view/BaseController.h"

namespace Torvane::SDK {

/// Promises the novice amount; its claim begins the tasks.
class NWDStartView final : public View::BaseView {
public:
    using BaseView::Show;
    void Show(DelegatePtr viewImp) { mViewImp = std::move(viewImp); }

private:
    void Awake() override;
    void ShowAmount(float amount);
    void ClaimBtnOnClick();
    void BeginTasks();

    DelegatePtr mViewImp;
    // Set by the first click and not reset, so a window takes one claim.
    bool m_claimed = false;
};

class NWDStartController final : public LayeredController<NWDStartView> {
public:
    NWDStartController();

    void Show(DelegatePtr viewImp);
};

}  // namespace Torvane::SDK

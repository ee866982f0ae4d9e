/*
 * Declares the confirmation window and the controller that opens it; the delegate goes from the
 * controller to the view, which reports the close to it.
 */
#pragma once

#include "frame/delegate/ViewDelegare.h"
#include "frame/view/BaseController.h"

namespace Torvane::SDK {

/// Confirms the novice withdrawal.
class NWDTipsView final : public View::BaseView {
public:
    using BaseView::Show;
    void Show(DelegatePtr viewImp);

private:
    void Awake() override;

    DelegatePtr mViewImp;
};

class NWDTipsController final : public LayeredController<NWDTipsView> {
public:
    NWDTipsController();

    void Show(DelegatePtr viewImp);
};

}  // namespace Torvane::SDK

#pragma once

#include "cashout/tasks/gift/MDGPoolView.h"
#include "frame/delegate/ViewDelegare.h"

namespace Torvane::SDK {

class MDGStartTaskView final : public MDGPoolView {
    void Awake() override;
};

/// The window in which the player claims the program and so starts its 72 hours.
class MDGStartTaskController final : public MDGPoolController<MDGStartTaskView> {
public:
    MDGStartTaskController();

    void Show(DelegatePtr viewImp);
    void ClaimBtnOnClick();
    /// The delegate of the latest `Show` hears `UserClose`, even when the window was not open.
    void Close() override;

private:
    DelegatePtr mViewImp;
};

}  // namespace Torvane::SDK

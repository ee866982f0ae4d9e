#pragma once

#include "cashout/tasks/gift/MDGPoolView.h"
#include "frame/delegate/ViewDelegare.h"

namespace Torvane::SDK {

class MDGSecondView final : public MDGPoolView {
    void Awake() override;
};

/// Greets a returning player once a run, on the way to the task list.
class MDGSecondController final : public MDGPoolController<MDGSecondView> {
public:
    MDGSecondController();

    void Show(DelegatePtr viewImp);
    void ClaimBtnOnClick();

private:
    DelegatePtr mViewImp;
};

}  // namespace Torvane::SDK

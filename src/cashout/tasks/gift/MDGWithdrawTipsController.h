#pragma once

#include "cashout/tasks/gift/MDGWithdrawTipsView.h"
#include "frame/view/BaseController.h"

namespace Torvane::SDK {

class MDGWithdrawTipsController final : public LayeredController<MDGWithdrawTipsView> {
public:
    MDGWithdrawTipsController();

    /// `isWithdraw` is the core user's form.
    void Show(bool isWithdraw);
    void SetAmout(float amout);
    /// An equal listener is listed once.
    void AddDefultCoreClaimEvent(const platform::Handler<>& cb);
    /// After a failed claim.
    void AllowLeaving();

private:
    void Withdraw();
    void Abandon();
    void Leave();

    platform::Signal<> m_DefultCoreClaimEvent;
};

}  // namespace Torvane::SDK

#pragma once

#include "frame/view/BaseView.h"
#include "platform/audio/AudioClip.h"

namespace Torvane::SDK {

/// The result of the multi-day gift: a withdrawal for a core user, the wheel's award for anyone else.
class MDGWithdrawTipsView final : public View::BaseView {
public:
    platform::Signal<> onWithdraw;
    platform::Signal<> onAbandon;
    platform::Signal<> onClaim;
    platform::Signal<> onLeave;

    void SetIsWithdraw(bool isWithdraw);
    /// In the server's units.
    void SetAmout(float amout);
    /// Puts a close button on the award, whose only other button is the claim.
    void AllowLeaving();

private:
    void Awake() override;
    void Wire(std::string_view path, platform::ClipPtr (*sound)(), platform::Action action);
};

}  // namespace Torvane::SDK

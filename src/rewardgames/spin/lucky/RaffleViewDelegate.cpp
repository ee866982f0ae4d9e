#include "rewardgames/spin/lucky/RaffleViewDelegate.h"

#include "core/tracking/AppsFlyerEventTracker.h"
#include "core/tracking/eventGameTrack.h"

namespace Torvane::SDK {

void RaffleViewDelegate::OnSettleCompleted(const std::vector<Balances>& awards) {
    ViewDelegare::OnSettleCompleted(awards);
    AppsFlyerEventTracker::Track(eventGameTrack::Lucky_LuckySpin_giftcard, {{"result", "1"}});
    platform::Call(m_redeemed);
}

void RaffleViewDelegate::OnFailed(ResultType) {
    AppsFlyerEventTracker::Track(eventGameTrack::Lucky_LuckySpin_giftcard, {{"result", "0"}});
}

}  // namespace Torvane::SDK

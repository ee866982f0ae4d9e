/*
 * Turns a tap into a reward: the tap asks for a video, a watched video leads to `Settle`, and the
 * server's answer is shown by the subclass. `m_busy` spans that whole path, and by default a busy
 * bubble takes no taps.
 */
#include "cashout/pieces/RewardBubble.h"

#include "cashout/pieces/DebrisDataManager.h"
#include "cashout/pieces/TvFragmentWebRequestManager.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;

using Service = TvFragmentWebRequestManager;

void RewardBubble::_Init() {
    RewardSlot::_Init();
    Find<Button>("m_Item")->onClick.Add(this, &RewardBubble::OnTap);
}

void RewardBubble::OnTap() {
    if (!Service::CheckCampaign() || !TakesTaps()) return;
    Service::Track("Fragments_BubbleofPuzzles_click");
    OnPicked();

    // Set before the request, because a refused video calls the failure callback at once, and that
    // has to clear the flag last.
    m_busy = true;
    // Offer and record are copied at the tap, so a refresh during the video doesn't change what is
    // settled.
    const auto settle = [bubble = Ref<RewardBubble>(this), offer = m_offer, record = m_AccountData] {
        Settle(bubble, offer, record);
    };
    Service::Inst().ShowAdBubble(Service::kVideoPlacement, settle, Bind([this] { m_busy = false; }));
}

void RewardBubble::Settle(Ref<RewardBubble> bubble, const OfferData& offer, const AccountData& record) {
    const auto setBusy = [bubble](bool busy) {
        if (bubble) bubble->m_busy = busy;
    };
    const auto settled = [=] {
        setBusy(false);
        // By now the service has stored the settled state, so this reads the new grant.
        const AccountData reward = Completed(record, offer, DebrisDataManager::ins().GetAccountData());
        // With no running bubble there is no notice to hand over a prop, so it is done here.
        if (!bubble || !bubble->IsRunning()) return GrantProp(reward);
        bubble->ShowReward(reward);
        Service::Track("Fragments_BubbleofPuzzles_getclick");
    };
    const auto failed = [=] {
        setBusy(false);
        Service::ShowToast(Service::kSettleFailedToast);
    };
    setBusy(true);
    Service::SettleBubble(record.id, settled, failed);
}

}  // namespace Torvane::SDK

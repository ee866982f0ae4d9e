#pragma once

#include "platform/base/Signal.h"
#include "platform/graphics/Text.h"
#include "platform/text/DateTime.h"
#include "rewardgames/spin/lucky/RaffleRecords.h"

namespace Torvane::SDK {

class LeaveTimeTool;

/// One raffle: its prize, its round's countdown, and a bet button or the player's ticket.
class RaffleBetItem final : public platform::Component {
public:
    /// Hears of the raffle after a bet and at a new round.
    platform::Handler<const RaffleBetItemData&> onRenewed;

    void Show(const RaffleBetItemData& data);
    void OnGetBetBtn_Click();

protected:
    void Awake() override;
    void Update() override { showLeaveTime(); }

private:
    int Remaining() const;
    void showLeaveTime();
    bool IsInFirstMinute() const;
    void ShowParticipants();
    /// Asks for the next round.
    void Refresh();
    /// The row may have been recycled for another raffle since it asked about the one with this id.
    void Renew(int id, const Adv& block);

    platform::Node* m_betButton = nullptr;
    platform::Node* m_ticket = nullptr;
    LeaveTimeTool* m_countdown = nullptr;

    RaffleBetItemData mData;
    /// When the row was filled, on the UTC+8 clock.
    platform::DateTime mStartTime;
    /// The seconds left in this frame, and in the one before.
    int now = 0;
    int per = 0;
    bool m_betIsOut = false;
};

}  // namespace Torvane::SDK

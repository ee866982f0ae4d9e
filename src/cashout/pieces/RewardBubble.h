#pragma once

#include "cashout/pieces/RewardSlot.h"

namespace Torvane::SDK {

/// A slot that pays its own reward for a tap and a video.
class RewardBubble : public RewardSlot {
public:
    /// From an accepted tap until the reward is shown, or the video or the settle has failed.
    bool IsBusy() const { return m_busy; }

protected:
    void _Init() override;

    virtual bool TakesTaps() const { return !m_busy; }
    /// Just before the video is asked for.
    virtual void OnPicked() {}
    virtual void ShowReward(const AccountData& record) = 0;

private:
    void OnTap();
    /// Static, since a video that was watched pays even when the bubble has gone.
    static void Settle(platform::Ref<RewardBubble> bubble, const OfferData& offer, const AccountData& record);

    bool m_busy = false;
};

}  // namespace Torvane::SDK

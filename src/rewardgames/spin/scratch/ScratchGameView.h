#pragma once

#include "rewardgames/spin/common/SpinGameView.h"
#include "rewardgames/spin/scratch/ScratchRandom.h"
#include "rewardgames/spin/scratch/ScratchTicket.h"

namespace Torvane::SDK {

/// The game's payload in a block: the prize of the card that comes next.
struct Scratch {
    std::optional<Balances> reward;
    LUMO_FIELDS(reward)
};

/// Two cards, one behind the other. The one in front is rubbed, settled and turned away; then they change places.
class ScratchGameView final : public SpinGameView {
public:
    /// Freezes the cover in front.
    void SetPause(bool pause);
    void RegisterScratchComplete(platform::Handler<> action) { m_activityHook.Add(std::move(action)); }
    /// Has the covers of the next two cards made ahead, with a window: before a view is built, those of its own.
    static void PrepareNextCovers();
    void OnCloseBtnClick() { OnClose(); }
    void OnClose() override;

private:
    void Configure(const platform::Attributes& attributes) override;
    void Awake() override;
    void Present(Adv block) override;
    /// With a cash prize converted for display.
    static std::optional<Scratch> ReadPrize(const Adv& block);

    void OnUnlockClick();
    void ScratchBegin();
    void ShowFingerGuide();
    void HideFingerGuide();

    void OnScratchProgress(float share);
    void OnScratchCompleted();
    void Settle();
    void OnSettled(const Adv& block);
    void OnSettleFailed(const MsgAckRoot& reply);
    void OnClaimed();

    void TurnAway();
    void Flip();
    void SetNextCover();
    static ScratchRandom& RunsThemeBag();
    Cover NextTheme();

    /// The card in front and the card behind.
    ScratchTicket rewards;
    ScratchTicket rewards1;
    platform::Vec2 rewardsoriginPos{};
    platform::Vec2 rewards1originPos{};
    /// The theme bag. It is the run's, so that the next cards' covers are known before their screen opens.
    ScratchRandom& globleScratchRandom = RunsThemeBag();
    bool ScratchSurfaceSpriteHasAlpha = false;

    platform::Text* cardLeft = nullptr;
    platform::Node* lockpage = nullptr;
    platform::Button* btnunlock = nullptr;
    platform::Node* guidepage = nullptr;
    platform::Node* finger = nullptr;

    Scratch m_scratch;
    /// The card's first progress report has come.
    bool scratchstart = false;
    bool scratchComlete = false;
    bool m_videoIsOut = false;
    bool m_turning = false;
};

}  // namespace Torvane::SDK

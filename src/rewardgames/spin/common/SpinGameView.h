#pragma once

#include <cstdint>
#include <optional>

#include "core/ads/iAd.h"
#include "core/server/GameRecords.h"
#include "frame/view/BaseView.h"
#include "rewardgames/spin/common/SpinGame.h"

namespace platform {
class Button;
}

namespace Torvane::SDK {

class SpinGameController;

/// The screen of a game of the family: it counts the plays, asks for videos, leads to the result dialog and closes.
/// A game adds its own parts in `Awake`, after `BindFrame`, and shows a block in `Present`.
class SpinGameView : public View::BaseView {
public:
    /// For the controller, once the view is made.
    void Attach(SpinGameController& controller, const platform::Signal<>& activityHook);

    using BaseView::Show;
    /// Refreshes the view for a block. While the reward layer runs the game, each refresh counts as one play.
    void Show(Adv block, DelegatePtr viewImp, DataSourcePtr source);

    /// Runs `succeed` at once when no video is due or one has been watched since the last refresh. The callbacks run
    /// only while the view is there. A video that is closed early neither succeeds nor fails, and may still pay later.
    void ShowVideo(platform::Action succeed, AdFailed failed, platform::Action closedEarly = {});
    /// Closes as the player does: the opener hears `UserClose`.
    virtual void OnClose();
    /// Counts a decline, if the dispatcher runs the game and plays are left, and shows an interstitial when it is due.
    void ShowInterstitial();

protected:
    /// `root` holds "btnclose" and "btnrule", and gets the entrance animation.
    void BindFrame(platform::Node& root);
    /// Ends a refresh, with the plays and the video flag of `block` worked out. It makes `block` the view's `adv`,
    /// and calls `OnClose` when no play is left.
    virtual void Present(Adv block) = 0;
    /// With the model's block.
    void Refresh();

    /// The last member of the block's extensions. When one does not fit T, nothing.
    template <class T>
    static std::optional<T> ReadPayload(const Adv& block) {
        std::optional<T> payload(std::in_place);
        for (const auto& member : block.extensions.Members()) {
            payload = platform::FromServerText<T>(member.second.Text(), "The game's extensions");
            if (!payload) break;
        }
        return payload;
    }

    /// Opens the result dialog over the game and tracks that with `args`. `next` runs when the player claims.
    void ShowResult(const Adv& block, platform::Action next, const TrackArgs& args);

    void Track(SpinEvent moment, const TrackArgs& args) const;
    /// "ad_need" and "level" of the play that is shown.
    TrackArgs PlayArgs() const;
    /// Tracks the play as completed with "result" 0.
    void TrackFailure(const std::string& reason) const;
    /// Shows the network toast, and tracks the failure with the reply as its reason.
    void ReportFailedEnd(const MsgAckRoot& reply) const;

    /// The block's video flag: 1 when a video comes before the next play.
    int AdNeed() const;
    std::int64_t PlaysLeft() const { return std::int64_t{adv.total} - adv.level; }

    /// While the view is not armed, its close button does nothing.
    bool IsArmed() const { return m_armed; }
    void SetArmed(bool armed) { m_armed = armed; }

    Adv adv;
    DelegatePtr mViewImp;
    DataSourcePtr dataSource;
    SpinGameController* mCtr = nullptr;
    platform::Button* btnClose = nullptr;
    /// The game raises it once for each settled play.
    platform::Signal<> m_activityHook;

private:
    const SpinGame& Game() const;
    void NameDialogEvents() const;
    void RevealCloseButton();
    void CountPlays(Adv& block);

    bool adShowed = false;
    /// What the rules say of the plays in a day.
    int playTotal = 50;
    bool m_armed = true;
};

}  // namespace Torvane::SDK

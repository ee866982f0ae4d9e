#pragma once

#include "core/server/GameRecords.h"
#include "frame/delegate/ViewDelegare.h"
#include "frame/view/BaseView.h"
#include "rewardgames/chest/common/PlayGate.h"

namespace platform {
class Button;
}

namespace Torvane::SDK {

class OnePlayController;

/// A game that is played once, free or for a video, and ends in the result dialog; or is declined.
class OnePlayView : public View::BaseView {
public:
    void Attach(OnePlayController& controller) { mCtr = &controller; }
    virtual void Show(const Adv& adv, DataSourcePtr source, DelegatePtr viewImp);
    using BaseView::Show;

    /// Also what the close button does.
    void OnNothanksBtn_Click();

protected:
    struct Traits {
        /// What the names of its tracked events begin with.
        const char* group;
        /// The tracked reasons for a failed video and a failed end; null for what the ad layer or the server says.
        const char* videoFailure = nullptr;
        const char* endFailure = nullptr;
        /// Whether a decline is tracked before the opener hears of it.
        bool tracksDeclineFirst = false;
    };

    explicit OnePlayView(const Traits& traits) : m_traits(traits) {}

    void Awake() override;

    /// Does nothing while a play is under way.
    void Play();
    bool IsPlaying() const { return m_gate.IsBusy(); }
    bool NeedsVideo() const;

    /// Shuts the ways out while a play is under way, and opens them after one that came to nothing.
    virtual void SetPlaying(bool playing);
    /// `adv` is the block of the successful end.
    virtual void OnWon(const Adv& adv) = 0;

    void OpenResult(const Adv& adv, platform::Action ok = {}) const;
    /// For the game and, under the dispatcher, for that too.
    void TrackResultShown() const;

    DataSourcePtr dataSource;

private:
    void ShowVideo(platform::Action success);
    void Settle();
    void TrackFailure(const std::string& reason) const;
    /// With "ad_need" in front of `more`.
    void Track(const char* moment, std::initializer_list<EventMap::Pair> more = {}) const;

    const Traits m_traits;
    platform::Button* nothanksbtn = nullptr;
    platform::Button* closeBtn = nullptr;

    OnePlayController* mCtr = nullptr;
    DelegatePtr mViewImp;
    Adv mAdv;
    PlayGate m_gate{this};
};

}  // namespace Torvane::SDK

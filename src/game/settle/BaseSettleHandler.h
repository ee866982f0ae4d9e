#pragma once

#include "game/settle/SettleDataSource.h"
#include "platform/scene/Node.h"

namespace platform {
class Text;
}

namespace SDKWrapper {

/// The lower half of the settle view: the award, the claim button and, after a while, the way to decline.
class BaseSettleHandler : public platform::Component {
public:
    /// At most four decimals, and one more than it takes to reach the first that is not 0: "1.23", "0.012".
    static std::string CashText(double amount);

    /// The data holds at least one award.
    virtual void Init(std::string gameCode, const Torvane::SDK::TvGameSettleData& gameSettleData,
                      SettleSourcePtr dataSource, platform::Action closeAction, platform::Action giveUpAction);
    /// Converted for display, and multiplied once a claim has been credited.
    const Torvane::SDK::TvGameAward& GameAward() const { return m_gameAward; }

protected:
    void Start() override;

    virtual void OnAmountChanged(double /*amount*/) {}
    virtual void OnPrepareCompleted() {}
    /// The plain claim. Not called while another claim is under way.
    virtual void OnHandleClicked();
    /// What a video multiplies the award by, if it pays now.
    virtual int Multiple() const { return 1; }

    /// Plays a video for the placement of the game code and `suffix`, credits the extra amount and closes.
    void ClaimByVideo(const std::string& suffix);
    bool IsClaiming() const { return m_claiming; }
    void Close() const { platform::Call(m_settleCompleteAction); }

    /// Empty unless the award is cash.
    std::string Symbol() const;
    /// Cash with two decimals, anything else with none.
    std::string BareText(double amount) const;
    /// What the claim would come to.
    platform::Text* DoubleText() const;

private:
    static void Credit(platform::Ref<BaseSettleHandler> handler, const Torvane::SDK::TvGameAward& award, int multiple);

    bool IsCash() const;
    void SetCurrentAmount(double amount);
    void ShowRewardIcon();
    void OnGiveUpClicked();
    void Track(const char* moment) const;

    SettleSourcePtr m_dataSource;
    platform::Action m_settleCompleteAction;
    platform::Action m_giveUpAction;
    std::string m_gameCode;
    Torvane::SDK::TvGameAward m_gameAward;
    /// From the tap until the video or its credit has failed.
    bool m_claiming = false;
};

class NormalSettleHandler final : public BaseSettleHandler {};

}  // namespace SDKWrapper

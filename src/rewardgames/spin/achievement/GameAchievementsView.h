#pragma once

#include "core/library/AchievementData.h"
#include "core/server/GameRecords.h"
#include "frame/view/BaseView.h"
#include "platform/tween/Tween.h"
#include "rewardgames/chest/common/PlayGate.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace Torvane::SDK {

class TvCurrencyIconConfig;

struct AchievementInfo {
    /// A code for the reward's icon, which only the host reads.
    int cash = 0;
    /// What a double multiplies the award by.
    float multiple = 0;
    /// The scores of the milestones.
    std::vector<int> points;
    LUMO_FIELDS(cash, multiple, points)
};

/// The achievement's payload in a block.
struct Achievement {
    AchievementInfo achievement;
    LUMO_FIELDS(achievement)
};

using AchievementPaid = std::function<void(const AchievementBackData&)>;

/// Shows an award that is already in the account, and offers to double it.
class GameAchievementsView final : public View::BaseView {
public:
    using BaseView::Show;
    /// `viewImp` must be there.
    void Show(const Adv& block, const Achievement& payload, AchievementPaid act, DelegatePtr viewImp);

private:
    enum class State { Offered, Doubled, Leaving };

    void Awake() override;
    void OnDestroy() override;

    void ShowReward(const Balances& reward);
    int ShowIcon(int assetType);
    void DressClaimButton(const char* picture, const char* icon, const char* term);

    void OnClaimClick();
    void RequestDouble();
    void ShowDouble(const DoubledAwardInfo& data);
    void CountUp();
    void TrackFailedDouble(const std::string& reason) const;

    void OnNoThanksClick();
    void OnCloseClick();
    TrackArgs AdNeed() const;

    platform::Node* btnClose = nullptr;
    platform::Node* btnUnlock = nullptr;
    platform::Image* btnClaimVideoIcon = nullptr;
    TvCurrencyIconConfig* mIcon = nullptr;
    platform::Text* rewardsNum = nullptr;
    platform::Text* rewardsRate = nullptr;

    Adv adv;
    Achievement achievement;
    AchievementAward achievementAward;
    AchievementPaid endSucceed;
    DelegatePtr mViewImp;
    DataSourcePtr dataSource;

    State m_state = State::Offered;
    PlayGate m_gate{this};
    std::vector<Balances> m_doubleRewards;
    platform::Tween m_doubling;
};

}  // namespace Torvane::SDK

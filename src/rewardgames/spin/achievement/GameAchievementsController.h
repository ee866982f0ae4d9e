#pragma once

#include "frame/view/BaseController.h"
#include "rewardgames/spin/achievement/GameAchievementsView.h"

namespace Torvane::SDK {

class GameAchievementsModel final : public PublishedModel<GameAchievementsModel> {};

/// Pays the server's award for a score milestone that the host has seen reached.
class GameAchievementsController final : public LayeredController<GameAchievementsView> {
public:
    GameAchievementsController();

    /// Asks the server for the milestones.
    void RegeistRewardLevel(std::function<void(const AchievementConfig&)> act) const;

    /// `lasted` marks the last milestone. `act` hears what was paid when the view closes.
    void Show(bool lasted, AchievementPaid act, DelegatePtr viewImp);
    void GetRewards(bool lasted, AchievementPaid act);
    void SendGameEnd(std::function<void(const Adv&)> act, std::function<void(const std::string& msg)> failed,
                     bool lasted) const;
    void Remove();

private:
    void OnSettled(const Adv& adv, const AchievementPaid& act, const DelegatePtr& viewImp);

    DelegatePtr mViewImp;
};

}  // namespace Torvane::SDK

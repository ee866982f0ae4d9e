/*
 * Passes the host's achievement calls on to the controller. Showing and asking for the milestones
 * must first be admitted by the gate, which gets the callback or delegate and otherwise ends the
 * call; closing needs no admission.
 */
#include "core/facade/Gate.h"
#include "core/facade/TvSDK.h"
#include "frame/view/Global.h"
#include "rewardgames/spin/achievement/GameAchievementsController.h"

namespace Torvane::SDK {

void TvSDK::Achievement::Show(bool lasted, AchievementPaid act, const DelegatePtr& viewImp) {
    if (!kAchievementGate.Admits(viewImp)) return;
    Global::GetController<GameAchievementsController>().Show(lasted, std::move(act), Transfer(viewImp));
}

void TvSDK::Achievement::GetRewardLevel(std::function<void(const AchievementConfig&)> act) {
    if (!kAchievementGate.Admits(act)) return;
    Global::GetController<GameAchievementsController>().RegeistRewardLevel(std::move(act));
}

void TvSDK::Achievement::Close() {
    Global::GetController<GameAchievementsController>().Close();
}

}  // namespace Torvane::SDK

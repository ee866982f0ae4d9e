/*
 * Opens a titled chest straight away when the Pass entrance and the shared rules allow it, with no
 * view of its own in between.
 */
#include "rewardgames/chest/entrances/PassGameController.h"

#include "frame/settings/SDKConfigSetting.h"

namespace Torvane::SDK {

PassGameController::PassGameController()
    : ChestEntrance({.code = eGameCode::plumplum__pass, .group = "pass", .placement = "pass"}) {
    Install<PassGameModel>();
    BeginAtSignIn(&SDKConfigSetting::passBoxGame, TvEntrance::EntranceType::Pass);
}

void PassGameController::Show(const std::string& title, const DelegatePtr& viewImp) {
    Adopt(viewImp);
    // Adopt has to come first, since Refuse answers through the delegate that it sets.
    if (!TvEntrance::Available()[TvEntrance::EntranceType::Pass]) return Refuse({ResultType::ServerNo, "服务器限制"});
    Offer([&](const Adv&) {
        OpenChest(mViewImp, title);
        ReportShown();
    });
}

std::optional<ChestRules::Refusal> PassGameController::FindConflict(float) const {
    return FindChestConflict("PassGameController", ColorType::PassBox);
}

}  // namespace Torvane::SDK

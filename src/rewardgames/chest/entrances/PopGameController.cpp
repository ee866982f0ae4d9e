/*
 * Opens the automatic chest as soon as the shared rules allow, with no entrance view to tap.
 */
#include "rewardgames/chest/entrances/PopGameController.h"

#include "frame/settings/SDKConfigSetting.h"

namespace Torvane::SDK {

PopGameController::PopGameController()
    : ChestEntrance({.code = eGameCode::plumplum__autogame,
                     .group = "complex",
                     .placement = "auto",
                     .restartsOnPassing = false}) {
    // With `restartsOnPassing` off, a call refused for a view in the way does not cost a new wait.
    Install<PopGameModel>();
    BeginAtSignIn(&SDKConfigSetting::popBoxGame, TvEntrance::EntranceType::Auto);
}

void PopGameController::Show(eGameCode gamecode, const DelegatePtr& viewImp) {
    // Set before Offer, which looks up the cached block under this code.
    SetGameCode(gamecode);
    Adopt(viewImp);
    Offer([this](const Adv&) {
        OpenChest(mViewImp);
        ReportShown();
    });
}

std::optional<ChestRules::Refusal> PopGameController::FindConflict(float) const {
    return FindChestConflict("PopGameController", ColorType::AutoBubble);
}

}  // namespace Torvane::SDK

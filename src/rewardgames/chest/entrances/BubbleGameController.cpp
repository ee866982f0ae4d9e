/*
 * Opens the bubble's window once the inherited checks pass, and keeps the view so that the host
 * can move it afterwards.
 */
#include "rewardgames/chest/entrances/BubbleGameController.h"

#include "frame/settings/SDKConfigSetting.h"
#include "frame/view/VPath.h"
#include "platform/scene/Camera.h"

namespace Torvane::SDK {

using namespace platform;

BubbleGameController::BubbleGameController()
    : ChestEntrance({.code = eGameCode::plumplum, .group = "foam", .placement = "bubble"}, "BubbleGameView",
                    VPath::BubbleGamePath) {
    Install<BubbleGameModel>();
    BeginAtSignIn(&SDKConfigSetting::bubbleBoxGame, TvEntrance::EntranceType::Bubble);
}

void BubbleGameController::Show(Vec2 position, const DelegatePtr& viewImp) {
    Adopt(viewImp);
    // Offer runs this before it returns, so `position` can be held by reference.
    Offer([&](const Adv&) {
        if (!OpenWindow()) return;
        TrackShown();
        mView->Show(position, mViewImp);
        TellShown();
    });
}

void BubbleGameController::SetPosition(float x, float y) {
    // The inverse projection turns design pixels into the world units that the view expects;
    // before the first window there is nothing to move.
    if (mView) mView->SetPosition(Camera::Projection().Inverse() * Vec2(x, y));
}

BubbleGameView* BubbleGameController::OpenWindow() {
    mView = BaseController::OpenWindow<BubbleGameView>();
    if (mView) mView->SetLayer(ViewLayer::Low);
    return mView;
}

}  // namespace Torvane::SDK

/*
 * Sends a gift across the screen when the inherited checks pass, using flight settings that the
 * host may have set beforehand. The settings live in the model, which registers itself so that the
 * static setters and the view can reach it. Show opens the window, starts the flight, and then
 * reports it as shown.
 */
#include "rewardgames/chest/entrances/FloatGameController.h"

#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/log/TvDebug.h"
#include "frame/view/VPath.h"
#include "game/adapter/Features.h"

namespace Torvane::SDK {

using namespace platform;

void FloatGameModel::SetController(BaseController* c) {
    ChestEntranceModel::SetController(c);
    // Fills the slot that Inst dereferences, so the setters work from here on.
    Slot<Ref<FloatGameModel>>() = this;
}

FloatGameController::FloatGameController()
    : ChestEntrance({.code = eGameCode::plumplum__floatinggift, .group = "hover", .placement = "float"},
                    "FloatGameView", VPath::FloatGamePath) {
    Install<FloatGameModel>();
    // This game is begun by the host, once that has its reward configuration.
    SDKWrapper::Features::Instance().beginFloatGame = Bind([this] { SendBegin(); });
}

void FloatGameController::Show(const DelegatePtr& viewImp) {
    Adopt(viewImp);
    Offer([this](const Adv& adv) {
        FloatGameView* view = OpenWindow();
        // Without a window nothing is tracked and the delegate is not told of a showing.
        if (!view) return;
        view->ShowBox(FloatGameModel::Inst().durationTime, FloatGameModel::Inst().moveType, mViewImp);
        AppsFlyerEventTracker::Track(eventGameTrack::hover_redui_uidisplay,
                                     {{"ad_need", ChestRules::VideoFlag(adv) != 0 ? "1" : "0"}});
        TvDebug::Log("FloatGameController->漂浮宝箱打开成功", ColorType::FloatBubble);
        ReportShown();
    });
}

FloatGameView* FloatGameController::OpenWindow() {
    auto* view = BaseController::OpenWindow<FloatGameView>();
    if (view) view->SetLayer(ViewLayer::Low);
    return view;
}

void FloatGameController::SetMoveTime(float time) {
    FloatGameModel::Inst().durationTime = time;
}

void FloatGameController::SetMoveType(PathType type) {
    FloatGameModel::Inst().moveType = type;
}

void FloatGameController::SetMovePath(std::vector<Vec2> points) {
    // A flight needs a first point to start from, so an empty list leaves the earlier path in
    // place.
    if (points.empty()) return NXDebug::LogWarning("The floating gift needs a path of at least one point");
    FloatGameModel::Inst().movePath = std::move(points);
}

}  // namespace Torvane::SDK

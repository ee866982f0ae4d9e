/*
 * Passes the host's calls on to the controllers of the bubble, the floating gift, the automatic
 * chest and the pass chest. Each Show asks its gate first, and without its consent the controller
 * is not reached. Remove and the setters go straight through.
 */
#include "core/facade/Gate.h"
#include "core/facade/TvSDK.h"
#include "frame/view/Global.h"
#include "rewardgames/chest/entrances/BubbleGameController.h"
#include "rewardgames/chest/entrances/FloatGameController.h"
#include "rewardgames/chest/entrances/PassGameController.h"
#include "rewardgames/chest/entrances/PopGameController.h"

namespace Torvane::SDK {

using platform::Vec2;

void TvSDK::BubbleGame::Show(Vec2 position, const DelegatePtr& viewImp) {
    if (kBubbleGate.Admits(viewImp)) Global::GetController<BubbleGameController>().Show(position, Transfer(viewImp));
}

void TvSDK::BubbleGame::SetPosition(Vec2 position) {
    // These are design pixels, whereas the position given to Show is in world units.
    Global::GetController<BubbleGameController>().SetPosition(position.x, position.y);
}

void TvSDK::BubbleGame::Remove() {
    Global::GetController<BubbleGameController>().Remove();
}

void TvSDK::FloatGame::SetMoveTime(float time) {
    // The flight settings are kept in the model and read when a flight starts, so a change leaves
    // a gift already in the air as it is.
    FloatGameController::SetMoveTime(time);
}

void TvSDK::FloatGame::SetMoveType(platform::PathType type) {
    FloatGameController::SetMoveType(type);
}

void TvSDK::FloatGame::SetMovePath(std::vector<Vec2> list) {
    FloatGameController::SetMovePath(std::move(list));
}

void TvSDK::FloatGame::Show(const DelegatePtr& viewImp) {
    if (kFloatGate.Admits(viewImp)) Global::GetController<FloatGameController>().Show(Transfer(viewImp));
}

void TvSDK::FloatGame::Remove() {
    Global::GetController<FloatGameController>().Remove();
}

void TvSDK::PopGame::Show(const DelegatePtr& viewImp) {
    if (!kPopGate.Admits(viewImp)) return;
    // The controller keeps whatever code it is given, so the automatic game's code is passed with
    // every Show.
    Global::GetController<PopGameController>().Show(eGameCode::plumplum__autogame, Transfer(viewImp));
}

void TvSDK::PopGame::Remove() {
    Global::GetController<PopGameController>().Remove();
}

void TvSDK::Pass::Show(const std::string& title, const DelegatePtr& viewImp) {
    if (kPassGate.Admits(viewImp)) Global::GetController<PassGameController>().Show(title, Transfer(viewImp));
}

void TvSDK::Pass::Remove() {
    Global::GetController<PassGameController>().Remove();
}

}  // namespace Torvane::SDK

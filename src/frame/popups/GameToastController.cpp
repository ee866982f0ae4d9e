#include "frame/popups/GameToastController.h"

#include "frame/view/VPath.h"

namespace Torvane::SDK {

GameToastController::GameToastController() : LayeredController(VPath::GameToastView, ViewLayer::Toast) {
    SetModel<GameToastModel>();
}

void GameToastController::ShowMidTip(const std::string& content, float duration) {
    if (ActiveWindow()) mView->ShowMidTip(content, duration);
}

void GameToastController::ShowMidDownTip(const std::string& content, float duration) {
    if (ActiveWindow()) mView->ShowMidDownTip(content, duration);
}

}  // namespace Torvane::SDK

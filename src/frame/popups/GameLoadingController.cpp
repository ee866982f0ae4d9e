#include "frame/popups/GameLoadingController.h"

#include "frame/events/GameEventManager.h"
#include "frame/view/VPath.h"

namespace Torvane::SDK {

constexpr int kDefaultSeconds = 10;

GameLoadingController::GameLoadingController() : LayeredController(VPath::GameLoadingPath, ViewLayer::Toast) {
    SetModel<GameLoadingModel>();
    GameEventManager::AddEvent(eventType::ShowLoading, {this, &GameLoadingController::OnShowLoading});
}

void GameLoadingController::Show(float time) {
    if (ActiveWindow()) mView->Show(time);
}

void GameLoadingController::Hide() {
    if (mView) mView->Hide();
}

void GameLoadingController::OnShowLoading(const GameEventArgs& args) {
    if (args[0].AsBool()) {
        Show(static_cast<float>(args[1].AsInt(kDefaultSeconds)));
    } else {
        Hide();
    }
}

}  // namespace Torvane::SDK

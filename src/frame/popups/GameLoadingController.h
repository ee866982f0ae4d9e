#pragma once

#include "frame/events/GameEventArgs.h"
#include "frame/popups/GameLoadingUI.h"
#include "frame/view/BaseController.h"

namespace Torvane::SDK {

class GameLoadingModel final : public PublishedModel<GameLoadingModel> {};

/// Also obeys `ShowLoading` on the bus, so that nobody needs to know it.
class GameLoadingController final : public LayeredController<GameLoadingUI> {
public:
    GameLoadingController();

    /// For `time` seconds at most.
    void Show(float time);
    void Hide();

private:
    void OnShowLoading(const GameEventArgs& args);
};

}  // namespace Torvane::SDK

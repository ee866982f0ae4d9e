#pragma once

#include "cashout/pieces/TvFragmentBubbleView.h"
#include "frame/view/BaseController.h"

namespace Torvane::SDK {

/// Decides when a puzzle-piece bubble floats over the game.
class TvFragmentBubbleController final : public LayeredController<TvFragmentBubbleView> {
public:
    TvFragmentBubbleController();

    /// Lets the bubble come whatever the settings say.
    void SetAutoOpenState(bool state);
    static void FetchInfo(std::function<void(bool success)> back);

    /// After `time` seconds, unless the bubbles' plays are used up.
    void ShowBubble(float time);
    /// Now, if the campaign is running.
    void ShowBubbleView();
    /// Also schedules the next appearance.
    void CloseWindow();
    void SetViewLayer();

    /// In real seconds; it cannot be called off.
    static void Wait(float time, platform::Action act);

private:
    void OnSignedIn();
    void StartSchedule();
    /// A negative time schedules nothing.
    void Schedule(int seconds);

    bool autoOpen = false;
};

}  // namespace Torvane::SDK

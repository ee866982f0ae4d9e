#pragma once

#include "rewardgames/spin/common/SpinGameView.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace Torvane::SDK {

/// A game that is played with one spin button: the slot machine and the prize wheel.
class SpinnerView : public SpinGameView {
public:
    /// Takes the spin and close buttons away until the play is over, and asks for the video if one is due.
    void OnSpinClick();
    void RegisterSpinComplete(platform::Handler<> action) { m_activityHook.Add(std::move(action)); }

protected:
    void Awake() override;

    /// Sets the game in motion and sends the end call. Whatever comes of it must lead to `Rearm`.
    virtual void SpinBegin() = 0;
    void Rearm();

    /// The plays left and the spin button, from `adv`.
    void ShowPlays();
    void DisableSpinButton();

    platform::Text* btnSpinTip = nullptr;
    platform::Image* btnSpinVideo = nullptr;

private:
    void StartSpin();
    void OnVideoFailed(const std::string& reason);

    platform::Button* btnSpin = nullptr;
    platform::Text* left = nullptr;
    bool m_spinning = false;
};

}  // namespace Torvane::SDK

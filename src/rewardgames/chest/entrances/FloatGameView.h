/*
 * Declares the floating gift's view: ShowBox starts the flight and picks the look, after which
 * either a tap or the end of the path closes it.
 */
#pragma once

#include "frame/delegate/ViewDelegare.h"
#include "frame/view/BaseView.h"
#include "platform/tween/Path.h"

namespace platform {
class Image;
}

namespace Torvane::SDK {

class FloatGameView final : public View::BaseView {
public:
    /// Flies the model's path. A gift that nobody catches closes with `Unknown`.
    void ShowBox(float durationTime, platform::PathType moveType, DelegatePtr viewImp);

protected:
    void Awake() override;

private:
    void Fly(float seconds, platform::PathType moveType);
    // Cash shows a bubble and no wings; `flapSeconds` then goes unused.
    void Dress(bool cash, float flapSeconds);
    void Catch();
    void Escape();

    platform::Node* m_gift = nullptr;
    platform::Image* m_picture = nullptr;
    platform::Node* m_leftWing = nullptr;
    platform::Node* m_rightWing = nullptr;
    platform::Node* m_bubble = nullptr;
    DelegatePtr mViewImp;
};

}  // namespace Torvane::SDK

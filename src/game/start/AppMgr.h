#pragma once

#include "platform/scene/Node.h"

namespace Lumo {

/// Takes the app from its first frame, through the loading screen, to the first board.
class AppMgr final : public platform::Component {
public:
    /// What the background is scaled by on a screen of that many pixels.
    static float BackgroundScale(platform::Vec2 screen);

private:
    void Awake() override;
    void Start() override;

    static void OnLoaded();
    static void OnSignInComplete(bool signIn);
    static void OpenFirstBoard();
};

}  // namespace Lumo

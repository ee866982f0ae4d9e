#pragma once

#include "game/screens/ReadyGoView.h"

namespace Lumo {

/// The display of a Level game, at "Canvas/TLGameView".
class TLGameView final : public ReadyGoView {
public:
    void Init(int targetPow, platform::Action action, bool readyGo);
};

}  // namespace Lumo

/*
 * Sets the goal dot for a game that opens with the words, and otherwise leaves it as it was.
 */
#include "game/screens/TLGameView.h"

#include "game/board/DotCtrl.h"

namespace Lumo {

void TLGameView::Init(int targetPow, platform::Action action, bool readyGo) {
    if (readyGo) Find<DotCtrl>("goal/m_targetDotCtrl")->SetPow(targetPow);
    Begin(std::move(action), readyGo);
}

}  // namespace Lumo

#include "game/screens/PassView.h"

#include "game/board/GameMgr.h"
#include "game/save/GameArchive.h"
#include "platform/ui/Button.h"

namespace Lumo {

void PassView::Awake() {
    Find<platform::Button>("Root/m_btn")->onClick.Add(this, &PassView::GoOn);
}

void PassView::GoOn() {
    GetNode()->SetActive(false);
    GameArchive::SetLevel(GameArchive::Level() + 1);
    // A fresh board would replace the saved one at its first merge, without the player having been asked.
    GameMgr::Instance().GotoLevel(GameArchive::Level(), false, false, /*fromArchive=*/true, GameMode::Endless);
}

}  // namespace Lumo

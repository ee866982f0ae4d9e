/*
 * Wires two buttons to one handler that opens the archive's level in endless mode, with or without
 * the saved board, and then closes the view.
 */
#include "game/start/ContinueView.h"

#include "game/board/GameMgr.h"
#include "game/save/GameArchive.h"
#include "platform/ui/Button.h"

namespace Lumo {

using namespace platform;

void ContinueView::Awake() {
    Find<Button>("Root/m_continueBtn")->onClick.Add(this, [this] { Play(true); });
    Find<Button>("Root/m_newBtn")->onClick.Add(this, [this] { Play(false); });
}

void ContinueView::Play(bool fromArchive) {
    GameMgr::Instance().GotoLevel(GameArchive::Level(), true, true, fromArchive, GameMode::Endless);
    Remove();
}

}  // namespace Lumo

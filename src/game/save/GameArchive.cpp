/*
 * Stores the level being played, and raises and tracks the maximum only when it is exceeded.
 */
#include "game/save/GameArchive.h"

#include "game/adapter/SDKAdapter.h"

namespace Lumo {

void GameArchive::SetLevel(int value) {
    Store().SetInt("LEVEL", value);
    if (value <= MaxLevel()) return;
    SetMaxLevel(value);
    SDKWrapper::SDKAdapter::Track("game_play_passLever");
}

}  // namespace Lumo

#pragma once

#include "game/adapter/ViewStatus.h"

namespace SDKWrapper {

/// What a chest or a milestone opens; also the index of its weight. `Normal` is no reward game.
enum class RewardType { Normal, Slot, Scratecher, Wheel };

/// Opens the slot machine, scratch card or wheel for the few plays that a chest or a milestone grants, and keeps the
/// stored flags by which the game knows that. A type that names no game opens the slot machine.
void ShowBonusGame(RewardType type, int playLimit, OnStatusChanged onStatusChanged);

}  // namespace SDKWrapper

#pragma once

#include <span>

#include "game/config/RewardConfig.h"

/// The remote table of gun levels, as seen from the player's level. Entry k describes level k + 1.
namespace SDKWrapper::GunTable {

/// Null at level 0, and without a usable table. Beyond the table's end it is the last entry.
const GunLevelConfig* Current();
/// 1 without a current entry.
int CurrentSkin();
/// The levels that are still to be reached; none without a usable table.
std::span<const GunLevelConfig> Ahead();
/// Null when there is none ahead.
const GunLevelConfig* Next();

}  // namespace SDKWrapper::GunTable

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The puzzle's arithmetic. A dot is known by its power: it shows 2 to that power.

namespace Lumo {

enum class GameMode { Endless, Level };

inline constexpr int kHighestPow = 69;
/// The best power that an Endless game is credited with from its start.
inline constexpr int kOpeningBestPow = 5;

/// "2" to "4096", then "8K" to "512ab".
std::string LabelOf(int pow);
/// 2 to the power, or the largest number there is.
std::int64_t NumberOf(int pow);

/// The power of a new dot in a game whose best is `maxPow`, for a `draw` from 0 to 99.
int SpawnPow(GameMode mode, int maxPow, int draw);
/// A refill raises lower dots to this power, since no new dot could match them.
int FloorPow(int maxPow);
/// The best power that a level is credited with from its start; one more passes it.
int LevelOpeningPow(int level);

int MergedPow(int pow, int linkLength);
/// Stays at the largest number there is, instead of overflowing.
std::int64_t ScoreAfterLink(std::int64_t score, int pow, int linkLength);
float GoldForLink(int pow, int linkLength);
/// The link length that fires the cash gun after that many shots. The list's last entry holds from there on.
int GunLinkLength(const std::vector<int>& countForShot, int shots);

}  // namespace Lumo

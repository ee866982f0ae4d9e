#pragma once

#include <cstdint>

#include "core/server/GameRecords.h"

namespace Torvane::SDK {

/// 1 puts a rewarded video before the next play.
void SetVideoFlag(Adv& block, int flag);

/// The next play as events count it: from 1.
std::int64_t PlayNumber(const Adv& block);

/// Plays count from 0. The first `freePlays` are free; after them `interval` free ones lie between two videos.
bool NeedsVideo(int play, int freePlays, int interval);

}  // namespace Torvane::SDK

/*
 * Writes a block's video flag and works out its play counts.
 */
#include "rewardgames/spin/common/Blocks.h"

#include <algorithm>

namespace Torvane::SDK {

void SetVideoFlag(Adv& block, int flag) {
    if (!block.ads) block.ads = AdsAll();
    if (!block.ads->reality) block.ads->reality = AdConfig();
    block.ads->reality->video = flag;
}

std::int64_t PlayNumber(const Adv& block) {
    return std::int64_t{block.level} + 1;
}

// With 2 free plays and an interval of 1 the period is 2, so plays 2, 4 and 6 need a video.
bool NeedsVideo(int play, int freePlays, int interval) {
    const std::int64_t period = std::int64_t{std::max(interval, 0)} + 1;
    return play >= freePlays && (std::int64_t{play} - freePlays) % period == 0;
}

}  // namespace Torvane::SDK

/*
 * Checks, play by play, when a game asks for a video.
 */
#include "rewardgames/spin/common/Blocks.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Torvane::SDK::NeedsVideo;

TEST(FreePlayRuleTest, AsksForVideosAtTheIntervalOnceTheFreePlaysAreUsed) {
    // With 2 free plays and an interval of 1, plays 0 and 1 are free, then every second play needs
    // a video. A negative interval acts like 0.
    const struct {
        int freePlays;
        int interval;
        std::string videos;
    } cases[] = {{2, 1, "--v-v-"}, {2, 0, "--vvvv"}, {0, 2, "v--v--"}, {1, -1, "-vvvvv"}, {1, INT_MAX, "-v----"}};

    for (const auto& rule : cases) {
        std::string videos;
        for (int play = 0; play < 6; ++play) videos += NeedsVideo(play, rule.freePlays, rule.interval) ? 'v' : '-';
        EXPECT_EQ(videos, rule.videos) << rule.freePlays << " free, interval " << rule.interval;
    }
}

}  // namespace

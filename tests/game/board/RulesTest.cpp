/*
 * Fixes the numbers behind labels, new dots, merges, scores and the gun with tables of inputs and
 * results. A dot of power p is worth 2 to the p, which ties the label, merge and score cases
 * together. The rules are called as plain functions, so no runtime is set up.
 */
#include "game/board/Rules.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

namespace Lumo {
namespace {

TEST(RulesTest, LabelsAreWrittenOutUpTo4096AndThenTakeUnits) {
    // From 13 on, each ten powers bring the next unit: 13 is 8192, or 8 times 1024, hence 8K, and
    // 69 is nine doublings past 1ab.
    const std::map<int, std::string> labels{{1, "2"},     {10, "1024"}, {12, "4096"}, {13, "8K"},
                                            {19, "512K"}, {20, "1M"},   {30, "1B"},   {40, "1T"},
                                            {50, "1aa"},  {60, "1ab"},  {69, "512ab"}};
    for (const auto& [pow, label] : labels) EXPECT_EQ(LabelOf(pow), label);
}

TEST(RulesTest, NewDotsFollowTheBestPower) {
    using Shares = std::map<int, int>;
    const auto shares = [](GameMode mode, int maxPow) {
        Shares percent;
        // Each draw from 0 to 99 is used once, so the counts are exact percentages and not
        // samples.
        for (int draw = 0; draw < 100; ++draw) ++percent[SpawnPow(mode, maxPow, draw)];
        return percent;
    };
    EXPECT_EQ(shares(GameMode::Endless, 5), (Shares{{1, 40}, {2, 60}}));
    EXPECT_EQ(shares(GameMode::Endless, 9), (Shares{{4, 25}, {5, 60}, {6, 15}}));
    EXPECT_EQ(shares(GameMode::Level, 5), (Shares{{1, 60}, {2, 40}}));
    EXPECT_EQ(shares(GameMode::Level, 6), (Shares{{1, 30}, {2, 30}, {3, 30}, {4, 10}}));
}

TEST(RulesTest, AMergeGainsAPowerForEachDoublingOfItsLengthUpToTheHighest) {
    // The gain is the whole part of the length's base-two logarithm: 25 lies between 16 and 32, so
    // it gains 4.
    const std::map<int, int> gains{{1, 0}, {2, 1}, {3, 1}, {4, 2}, {7, 2}, {8, 3}, {25, 4}};
    for (const auto& [length, gain] : gains) EXPECT_EQ(MergedPow(40, length), 40 + gain) << length;
    EXPECT_EQ(MergedPow(68, 8), kHighestPow);
}

TEST(RulesTest, TheScoreSaturates) {
    constexpr auto kLargest = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(ScoreAfterLink(10, 3, 2), 26);
    EXPECT_EQ(ScoreAfterLink(0, 40, 3), 3LL << 40);
    // Two dots of 2 to the 62 make 2 to the 63, one more than the type holds. In the next case a
    // single dot already exceeds it, so the limit must be checked before shifting.
    EXPECT_EQ(ScoreAfterLink(0, 62, 2), kLargest);
    EXPECT_EQ(ScoreAfterLink(0, 69, 25), kLargest);
    // The link is worth 4 and there is room for 3, so the addition has to saturate too.
    EXPECT_EQ(ScoreAfterLink(kLargest - 3, 1, 2), kLargest);
}

TEST(RulesTest, TheGunsLengthFollowsTheShotsAndSurvivesNonsense) {
    // An index past either end takes the nearest entry. An empty list or a length of zero falls
    // back to 7.
    EXPECT_EQ(GunLinkLength({5, 8, 12}, 1), 8);
    EXPECT_EQ(GunLinkLength({5, 8, 12}, 7), 12);
    EXPECT_EQ(GunLinkLength({5, 8, 12}, -1), 5);
    EXPECT_EQ(GunLinkLength({}, 0), 7);
    EXPECT_EQ(GunLinkLength({0}, 0), 7);
}

}  // namespace
}  // namespace Lumo

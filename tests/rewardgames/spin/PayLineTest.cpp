/*
 * Checks the three symbols a slot machine stops on, for a loss and for a reward.
 */
#include "rewardgames/spin/slot/GameSlotView.h"
#include "support/RuntimeTest.h"

namespace {

using namespace Torvane::SDK;
using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

using PayLineTest = RuntimeTest;

TEST_F(PayLineTest, ALossNeverShowsThreeEqualSymbols) {
    // The line differs from spin to spin, so many are drawn. A loss shows a pair and a different
    // third symbol.
    for (int spin = 0; spin < 500; ++spin) {
        const auto line = GameSlotView::PayLine(nullptr);
        ASSERT_THAT(line, Each(AllOf(Ge(1), Le(7))));
        ASSERT_EQ(line[0], line[1]);
        ASSERT_NE(line[0], line[2]);
    }
}

TEST_F(PayLineTest, EveryRewardShowsThreeEqualSymbols) {
    const auto lineOf = [](const char* id) {
        const Balances reward{.id = id};
        return GameSlotView::PayLine(&reward);
    };
    // Ids above 7 are held at 7, even one too large for a 32-bit int.
    for (const char* high : {"8", "12", "99999999999"}) EXPECT_THAT(lineOf(high), Each(7)) << high;
    // Ids that give no usable number still have to show some triple within the range.
    for (const char* odd : {"", "0", "-3", "cherries"}) {
        const auto line = lineOf(odd);
        EXPECT_THAT(line, Each(AllOf(line[0], Ge(1), Le(7)))) << odd;
    }
}

}  // namespace

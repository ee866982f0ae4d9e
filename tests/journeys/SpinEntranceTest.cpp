/*
 * Checks the buttons on the board that open the spin and scratch games: when they are shown, that
 * hasty taps start one game, and what they say when the day's plays are used up. The server's
 * settings are changed first, then the board is launched or the button tapped.
 */
#include "support/GameRoutes.h"
#include "support/GameTest.h"

namespace {

using sandbox::Script;

class SpinEntranceJourney : public GameTest {};

TEST_F(SpinEntranceJourney, AButtonShowsOnlyWhileItsGameIsSwitchedOn) {
    const auto shown = [] {
        return std::vector{IsShown("TvWheelView"), IsShown("TvSlotView"), IsShown("m_scratcherEntrance")};
    };
    // Hiding 1 and 3 removes the wheel and the scratch card, and 2 is the slot machine. The second
    // half hides just that one, so each button is seen in both states.
    Server().SetStrategyField("entrance", "force_hide", "1,3");
    LaunchToBoard();
    EXPECT_THAT(shown(), testing::ElementsAre(false, true, false));

    Server().SetStrategyField("entrance", "force_hide", "2");
    LaunchToBoard();
    EXPECT_THAT(shown(), testing::ElementsAre(true, false, true));
}

TEST_F(SpinEntranceJourney, TapsBeforeTheLoadingOverlayAppearsBeginOneGame) {
    LaunchToBoard();
    // The long delay keeps the first request out while the other two taps arrive.
    SetLatency(2);
    const std::size_t before = Network().Sent(kBegin).size();
    for (int tap = 0; tap < 3; ++tap) Tap("TvSlotView/mOpenBtn");
    EXPECT_EQ(Network().Sent(kBegin).size(), before + 1);

    TapWhenReady("Root/btnclose");
    TapWhenReady("TvSlotView/mOpenBtn");
    WaitFor("GameSlotView");
}

TEST_F(SpinEntranceJourney, ATapWithNoPlaysLeftSaysSo) {
    LaunchToBoard();
    // Opening and closing once with plays left must not bring up the message.
    TapWhenReady("TvSlotView/mOpenBtn");
    TapWhenReady("Root/btnclose");
    EXPECT_FALSE(IsShown("middleTip"));

    // The level counts used plays, so 50 leaves none of the daily 50. Each message has to vanish
    // before the next button is tried, or it would be mistaken for the new one.
    Network().Always(kBegin, Script::Set({{"data.adv.level", 50}}));
    for (const std::string button : {"TvWheelView", "TvSlotView", "m_scratcherEntrance"}) {
        TapWhenReady(button + "/mOpenBtn");
        WaitFor("middleTip");
        EXPECT_THAT(TextOf("middleTip"), testing::StartsWith("No plays left today")) << button;
        WaitUntilGone("middleTip");
    }
}

}  // namespace

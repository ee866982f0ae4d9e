/*
 * Tests timers, the server clock, countdown texts and throttling. Most tests let the simulated
 * clock run and count the calls made, so their waits are chosen to fall clearly between two due
 * times. Timers do nothing until started. The clock's questions about a new day change its state
 * when answered, so the order in which they are asked matters.
 */
#include "game/timers/TimeUtil.h"
#include "game/timers/Timer.h"
#include "game/timers/TvThrottle.h"
#include "support/RuntimeTest.h"

using namespace SDKWrapper;
using testing::ElementsAre;

using GameTimersTest = RuntimeTest;

TEST_F(GameTimersTest, ACountedTimerCallsThatOftenAndStops) {
    // Zero repeats means no call at all, not one and not endless.
    for (const int repeat : {0, 3}) {
        int calls = 0;
        Timer timer(1, repeat, [&] { ++calls; });
        Wait(1.5);
        EXPECT_EQ(calls, 0) << "not started yet";
        timer.Start();
        Wait(5);
        EXPECT_EQ(calls, repeat);
        EXPECT_FALSE(timer.IsRuning());
    }
}

TEST_F(GameTimersTest, ALongFrameIsWorkedOffOneCallAFrameAndAPauseKeepsTheRest) {
    int calls = 0;
    Timer timer(1, Timer::kEndless, [&] { ++calls; });
    timer.Start();
    // 2.5 seconds hold two due calls, but one run makes one call and keeps 1.5 seconds. The next
    // step makes the second call and leaves about 0.5, which the pause preserves, so half a second
    // after resuming the third is due.
    timer.Run(2.5f, 0);
    EXPECT_EQ(calls, 1);
    Step(2);
    EXPECT_EQ(calls, 2);

    timer.Pause();
    Wait(2);
    timer.Resume();
    Wait(0.5);
    EXPECT_EQ(calls, 3);
}

TEST_F(GameTimersTest, OnlyAnUnscaledTimerCountsWhileTimeStands) {
    std::vector<std::string> calls;
    Timer scaled(1, 1, [&] { calls.push_back("scaled"); });
    Timer unscaled(
        1, 1, [&] { calls.push_back("unscaled"); }, true);
    scaled.Start();
    unscaled.Start();
    // A time scale of 0 stops the scaled clock, so the timer that counts by it never gets to its
    // second.
    platform::TheClock().SetTimeScale(0);
    Wait(1.5);
    EXPECT_THAT(calls, ElementsAre("unscaled"));
}

TEST_F(GameTimersTest, AnActionMayEndItsOwnTimer) {
    std::unique_ptr<Timer> timer;
    // The action destroys the timer that is calling it. After the call, the timer must not touch
    // its own members.
    timer = std::make_unique<Timer>(0.1f, Timer::kEndless, [&] { timer.reset(); });
    timer->Start();
    Wait(0.5);
    EXPECT_EQ(timer, nullptr);
}

TEST_F(GameTimersTest, TheServerClockRunsOnAndTellsOfEachNewDayOnce) {
    // Text that is no time leaves the clock unset: it stays at 0 and does not run on while
    // waiting.
    TimeUtil::SetServerTime("soon");
    Wait(1);
    EXPECT_EQ(TimeUtil::GetRealTimeStamp(), 0);
    EXPECT_FALSE(TimeUtil::IsNextDay());

    TimeUtil::SetServerTime("2026-03-09 23:59:58");
    EXPECT_TRUE(TimeUtil::IsOtherDay());
    // The answer marks the day as seen, so asking again gives no.
    EXPECT_FALSE(TimeUtil::IsOtherDay());
    EXPECT_FALSE(TimeUtil::IsNextMinute());
    // From 23:59:58 this passes midnight by half a second, a new minute and a new day at once.
    Wait(2.5);
    EXPECT_EQ(TimeUtil::GetRealDateTime().Format(), "2026-03-10 00:00:00");
    EXPECT_TRUE(TimeUtil::IsNextMinute());
    EXPECT_TRUE(TimeUtil::IsNextDay());
    EXPECT_FALSE(TimeUtil::IsNextDay());
    // This question keeps its own mark, so it still answers yes after IsNextDay has used up its
    // answer.
    EXPECT_TRUE(TimeUtil::IsOtherDay());
}

TEST(TimeUtilTest, FormatsCountdowns) {
    // Halves go to the even second: 59.5 and 60.5 both become 60. Hours are not wrapped into days,
    // so 90000 seconds read as 25 hours.
    const std::pair<float, const char*> cases[] = {
        {59.4f, "00:59"}, {59.5f, "01:00"}, {60.5f, "01:00"}, {3661, "01:01:01"}, {90000, "25:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeUtil::FormatTime(seconds), text);
}

TEST_F(GameTimersTest, AThrottleLetsTheFirstOrTheLastCallOfAWindowThrough) {
    const auto callsThrough = [this](TvThrottle::Mode mode) {
        TvThrottle throttle(500, mode);
        std::vector<int> calls;
        for (int i = 0; i < 6; ++i) {
            // The index is captured by value because a trailing call runs later, when the loop has
            // moved on.
            throttle.Call([&calls, i] { calls.push_back(i); });
            Wait(0.2);
        }
        return calls;
    };
    // Calls come at 0, 0.2, 0.4, 0.6, 0.8 and 1.0 seconds. Leading lets 0 through and is closed
    // until 0.5, so the next is call 3 at 0.6, which shuts out 4 and 5.
    EXPECT_THAT(callsThrough(TvThrottle::Mode::Leading), ElementsAre(0, 3));
    // The first window ends at 0.5 with call 2 as its latest. The second opens with call 3 and
    // ends at 1.1 with call 5, just before the last wait is over.
    EXPECT_THAT(callsThrough(TvThrottle::Mode::Trailing), ElementsAre(2, 5));
}

/*
 * Starts waits, stopwatches and a digit countdown, moves the clock by hand, and compares what was
 * heard or shown. The waits add marks to one string, so a single comparison checks both which of
 * them ran and in what order. The time steps stop short of a second or go past it on purpose.
 */
#include "frame/timers/LeaveTimeTool.h"
#include "frame/timers/TimeUtlis.h"
#include "frame/timers/TimerTools.h"
#include "frame/timers/WaitTool.h"
#include "support/RuntimeTest.h"

using namespace platform;
using namespace Torvane::SDK;

namespace {

class TimersTest : public RuntimeTest {
protected:
    Action Noting(char mark) {
        return [this, mark] { heard += mark; };
    }

    TimerTools* host = Build("<node><TimerTools/></node>")->Get<TimerTools>();
    std::string heard;
};

TEST_F(TimersTest, TicksEndAtTheFirstWholeSecondNotBeforeTheTime) {
    // A wait of 2.5 seconds ends at second 3, after two ticks. Even a wait of 0 ends at the first
    // second, not at once.
    for (const auto& [time, ticks] : {std::pair{3.f, "..!"}, {2.5f, "..!"}, {0.f, "!"}}) {
        host->Run(TimeUtlis::Wait(time, Noting('!'), Noting('.')));
        Wait(0.9);
        EXPECT_EQ(heard, "");
        Wait(4);
        EXPECT_EQ(std::exchange(heard, {}), ticks) << time;
    }
}

TEST_F(TimersTest, RealTimeWaitsOutliveTheScreenAndTheTimeScale) {
    host->Run(TimeUtlis::Delay(Noting('x')));
    TimeUtlis::Wait(2, [this](bool last) { heard += last ? '!' : '.'; });
    WaitTool::Wait(5, Noting('a'));
    WaitTool::Wait(1, Noting('b'));
    // Of the two waits, the later one is dropped and the five-second one still runs.
    WaitTool::RemoveAll();
    host->GetNode()->Destroy();
    Wait(0.5);
    // At scale 0 scaled time stands still, so what is heard after this comes from waits in real
    // time.
    TheClock().SetTimeScale(0);
    Wait(5);
    EXPECT_EQ(heard, ".!a");
}

TEST_F(TimersTest, StopwatchesCountApart) {
    host->StartCountTime("A");
    // The count starts at 1, not 0, so A stands at 3 after 2.5 seconds. The second start does not
    // reset it.
    EXPECT_EQ(host->GetCountTime("A"), 1);
    Wait(1.25);
    host->StartCountTime("A");
    host->StartCountTime("B");
    Wait(1.25);
    // The second stop finds no A: it logs a line and does not call back.
    for (int i = 0; i < 2; ++i) host->StopCountTime("A", [&](int count) { heard += std::to_string(count); });
    EXPECT_EQ(heard, "3");
    Wait(2);
    EXPECT_EQ(TimerTools::_ins()->GetCountTime("B"), 4);
    EXPECT_EQ(host->GetCountTime("A"), 0);
    EXPECT_EQ(log.Count("未查询到此字段"), 2);
}

TEST_F(TimersTest, TheCountdownShowsOrRollsToItsDigits) {
    Node* display = Build(R"(<node><LeaveTimeTool/>
        <image name="h_0"/><image name="h_1"/><image name="m_0"/><image name="m_1"/><image name="s_0"/><image name="s_1"/>
      </node>)");
    for (const auto& [seconds, digits] : {std::pair{3725, "010205"}, {-1, "000000"}, {400000, "995959"}}) {
        std::string shown;
        display->Get<LeaveTimeTool>()->UpdateTime(seconds, false);
        for (const Node* digit : display->Children()) {
            const std::string& name = digit->Get<Image>()->GetSprite()->Name();
            // The sprite numbers run backwards: a name ending in 10 shows 0, and one ending in 01
            // shows 9.
            shown += std::to_string(10 - std::stoi(name.substr(name.size() - 2)));
        }
        EXPECT_EQ(shown, digits);
    }

    const Image* units = display->Find<Image>("s_1");
    display->Get<LeaveTimeTool>()->UpdateTime(9, true);
    Wait(0.3);
    // The strip has eleven cells with a zero at both ends, so 9 sits at 9/11. Rolling to 0 goes
    // forward to the last cell, then the offset returns to 0.
    EXPECT_FLOAT_EQ(units->StripOffset(), 9.f / 11);
    display->Get<LeaveTimeTool>()->UpdateTime(10, true);
    Wait(0.2);
    EXPECT_GT(units->StripOffset(), 9.f / 11) << "it rolls on to the second zero";
    Wait(0.2);
    EXPECT_EQ(units->StripOffset(), 0);
}

}  // namespace

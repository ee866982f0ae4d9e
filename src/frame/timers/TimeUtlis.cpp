/*
 * Builds delays and once-a-second countdowns out of routines. Both `Wait` overloads share
 * `TickUntil`: one hands its routine back for the caller to run, the other starts it on the
 * scheduler.
 */
#include "frame/timers/TimeUtlis.h"

#include "platform/runtime/Runtime.h"

namespace Torvane::SDK::TimeUtlis {

using namespace platform;

namespace {

constexpr float kShortDelay = 0.1f;

Routine TickUntil(float time, Interval tick, std::function<void(bool)> onTick) {
    bool isLast = false;
    for (int ticks = 1; !isLast; ++ticks) {
        co_await tick;
        // A `time` of 2.5 gives false at ticks 1 and 2 and true at tick 3.
        isLast = static_cast<float>(ticks) >= time;
        Call(onTick, isLast);
    }
}

}  // namespace

Routine Delay(Action action) {
    return Delay(kShortDelay, std::move(action));
}

Routine Delay(float length, Action action) {
    co_await Seconds(length);
    Call(action);
}

Routine Wait(float time, Action sucess, Action fail) {
    return TickUntil(time, Seconds(1), [sucess, fail](bool isLast) { Call(isLast ? sucess : fail); });
}

void Wait(float time, std::function<void(bool)> act) {
    TheScheduler().Run(TickUntil(time, RealSeconds(1), std::move(act)));
}

}  // namespace Torvane::SDK::TimeUtlis

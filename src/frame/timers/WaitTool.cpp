/*
 * Runs an action after a real-time delay, rounded to milliseconds, and keeps the job of the newest
 * one in a slot so that `RemoveAll` can cancel it.
 */
#include "frame/timers/WaitTool.h"

#include "platform/runtime/Runtime.h"
#include "platform/text/Numbers.h"

namespace Torvane::SDK {

using namespace platform;

void WaitTool::Wait(float time, Action act) {
    constexpr int kMillisecondDecimals = 3;
    const Interval interval = RealSeconds(RoundHalfEven(time, kMillisecondDecimals));
    Slot<WaitTool>().m_latest = TheScheduler().After(interval, [act = std::move(act)] { Call(act); });
}

void WaitTool::RemoveAll() {
    Slot<WaitTool>().m_latest.Cancel();
}

}  // namespace Torvane::SDK

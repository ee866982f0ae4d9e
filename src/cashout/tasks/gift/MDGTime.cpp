/*
 * Keeps a clock that starts from the sign-in time, or from the device's time when that text cannot
 * be parsed. Tick stores the time, books the next tick a second ahead and passes the time to the
 * listeners.
 */
#include "cashout/tasks/gift/MDGTime.h"

#include <fmt/core.h>

#include "core/login/LoginUserInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Numbers.h"

namespace Torvane::SDK {

using namespace platform;

MDGTime& MDGTime::Inst() {
    Ref<MDGTime>& instance = Slot<Ref<MDGTime>>();
    if (!instance) instance = Node::Create("MDGTime")->Add<MDGTime>();
    return *instance;
}

void MDGTime::ServerTimeCallback() {
    // Drops a pending tick, so that a restart does not leave two chains running.
    Close();
    const DateTime deviceTime = DateTime::FromUnixMilliseconds(TheClock().UtcMilliseconds());
    Tick(DateTime::Parse(LoginUserInfo::loginDateTime()).value_or(deviceTime));
}

void MDGTime::Tick(DateTime time) {
    m_curTime = time;
    // Before the listeners run, so that one of them can stop the clock.
    m_Interval = After(Seconds(1), [this] { Tick(m_curTime.AddSeconds(1)); });
    m_TimeListener(time);
}

std::string CountdownText(double seconds) {
    // 3725.9 becomes 3725 and reads "1:02:05"; hours run on past 24.
    const std::int64_t whole = std::max<std::int64_t>(TruncateToInt64(seconds), 0);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace Torvane::SDK

/*
 * Keeps the server's time as a stamp plus the real-time reading taken when it arrived, and derives
 * the present from the two. Until SetServerTime has succeeded, the next-day and next-minute checks
 * answer false. Those checks store what they last saw in the shared clock, so one caller uses up
 * the answer for all others.
 */
#include "game/timers/TimeUtil.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Numbers.h"

namespace SDKWrapper {

using namespace platform;

namespace {

constexpr const char* kLastDayKey = "IsOtherDay";

struct ServerClock {
    double serverTimeStamp = 0;
    double realtimeSinceStartup = 0;
    int currentDay = 0;
    int currentMinute = 0;

    bool IsSet() const { return serverTimeStamp != 0; }
};

// While the clock is unset, the test stops before the exchange and lastSeen keeps its value.
bool Advance(int& lastSeen, int now) {
    return Slot<ServerClock>().IsSet() && std::exchange(lastSeen, now) != now;
}

}  // namespace

void TimeUtil::SetServerTime(std::string_view timeStamp) {
    const std::optional<DateTime> time = DateTime::Parse(timeStamp);
    if (!time) return Log::Warning(fmt::format("The server's time is no date: \"{}\"", timeStamp));

    auto& clock = Slot<ServerClock>();
    clock.serverTimeStamp = RoundHalfEven(time->SecondsSince(DateTime()));
    clock.realtimeSinceStartup = TheClock().RealTime();
    // The stamp and the reading must both be stored by now, since the present is computed from
    // them.
    const DateTime now = GetRealDateTime();
    clock.currentDay = now.Day();
    clock.currentMinute = now.Minute();
}

DateTime TimeUtil::GetRealDateTime() {
    return DateTime::FromUnixSeconds(TruncateToInt64(Slot<ServerClock>().serverTimeStamp) +
                                     TruncateToInt64(GetRealtimeSinceStartup()));
}

double TimeUtil::GetRealTimeStamp() {
    const auto& clock = Slot<ServerClock>();
    return clock.IsSet() ? clock.serverTimeStamp + GetRealtimeSinceStartup() : 0;
}

double TimeUtil::GetRealtimeSinceStartup() {
    return TheClock().RealTime() - Slot<ServerClock>().realtimeSinceStartup;
}

DateTime TimeUtil::StampToDateTime(std::string_view timeStamp) {
    const std::optional<std::int64_t> seconds = ParseInt64(timeStamp);
    if (!seconds) throw std::invalid_argument(fmt::format("\"{}\" is no whole number of seconds", timeStamp));
    return DateTime::FromUnixSeconds(*seconds);
}

// Compares the day held in the clock, not the present one: a midnight passed during the run shows
// here only after IsNextDay or SetServerTime has updated it.
bool TimeUtil::IsOtherDay() {
    const int day = Slot<ServerClock>().currentDay;
    if (ThePrefs().GetInt(kLastDayKey) == day) return false;
    ThePrefs().SetInt(kLastDayKey, day);
    return true;
}

bool TimeUtil::IsNextDay() {
    return Advance(Slot<ServerClock>().currentDay, GetRealDateTime().Day());
}

bool TimeUtil::IsNextMinute() {
    return Advance(Slot<ServerClock>().currentMinute, GetRealDateTime().Minute());
}

std::string TimeUtil::FormatTime(float seconds) {
    // Rounding comes before the split, so 59.7 becomes 60 and reads "01:00"; negative times read
    // "00:00".
    const int whole = std::max(0, RoundToInt(seconds));
    const int hours = whole / 3600;
    const std::string withinHour = fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
    return hours > 0 ? fmt::format("{:02}:{}", hours, withinHour) : withinHour;
}

}  // namespace SDKWrapper

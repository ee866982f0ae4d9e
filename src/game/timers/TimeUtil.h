#pragma once

#include <string>
#include <string_view>

#include "platform/text/DateTime.h"

namespace SDKWrapper {

/// The server's clock, carried on by real time from the moment it was told.
class TimeUtil {
public:
    /// Takes a date and time. A text that is none is logged and leaves the clock as it was.
    static void SetServerTime(std::string_view timeStamp);
    static platform::DateTime GetRealDateTime();
    /// Seconds since 1970; 0 while the clock is unset.
    static double GetRealTimeStamp();
    /// Seconds since the clock was set.
    static double GetRealtimeSinceStartup();
    /// Takes whole seconds since 1970, and throws `std::invalid_argument` for any other text.
    static platform::DateTime StampToDateTime(std::string_view timeStamp);

    /// True once for each day of the month that the clock has been seen at, across restarts.
    static bool IsOtherDay();
    // True once after each change, within this run.
    static bool IsNextDay();
    static bool IsNextMinute();

    /// "01:01", and from an hour on "25:00:00".
    static std::string FormatTime(float seconds);
};

}  // namespace SDKWrapper

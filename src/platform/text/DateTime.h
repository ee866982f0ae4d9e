#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A reading of some clock, to the millisecond, from year 1 to year 9999; arithmetic stops at those ends. It has no
/// time zone: whether it is local or UTC depends on where it came from.
class DateTime {
public:
    static constexpr std::string_view kDateAndTime = "yyyy-MM-dd HH:mm:ss";
    static constexpr std::string_view kDate = "yyyy-MM-dd";

    /// 1970-01-01 00:00:00.
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime Earliest();
    /// "2026-03-09", optionally followed by a blank or "T" and "14:05", "14:05:59" or "14:05:59.250". Slashes may stand
    /// for the hyphens, and a final "Z" is ignored.
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t UnixMilliseconds() const { return m_milliseconds; }
    /// Rounded down.
    std::int64_t UnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// The midnight that began this day.
    DateTime Date() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    double SecondsSince(DateTime earlier) const;
    double DaysSince(DateTime earlier) const;

    /// Fills yyyy, MM, dd, HH, mm, ss and fff; everything else in the pattern is copied.
    std::string Format(std::string_view pattern = kDateAndTime) const;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the 0 that a defaulted ordering compares with for null.
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t m_milliseconds = 0;
};

/// A time zone's offset from UTC as "+07:00".
std::string UtcOffsetText(int offsetSeconds);

}  // namespace platform

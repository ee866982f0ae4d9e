/*
 * Holds a reading as one count of milliseconds since 1970 and works out each calendar and clock
 * field from it on demand. Remainders are kept from going negative, so times before 1970 split
 * into the right day and time of day. Arithmetic ends in one factory that clamps to the supported
 * range. The calendar rules themselves come from std::chrono.
 */
#include "platform/text/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "platform/text/Numbers.h"
#include "platform/text/Regex.h"
#include "platform/text/Strings.h"

namespace platform {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
// The first millisecond of year 1; the next constant is the last one of year 9999.
constexpr std::int64_t kEarliest = -62'135'596'800'000;
constexpr std::int64_t kLatest = 253'402'300'799'999;

/// What has passed of the current `period`; never negative, also before 1970.
std::int64_t Within(std::int64_t milliseconds, std::int64_t period) {
    // The remainder in C++ takes the sign of the dividend. For -1 and a period of 1000 it is -1,
    // and adding the period gives 999; for 1500 the second remainder brings 1500 back to 500.
    return (milliseconds % period + period) % period;
}

chrono::year_month_day Calendar(DateTime time) {
    // Date gives a whole number of days, so the division is exact. For -1 ms it is -86400000,
    // hence day -1, which is 1969-12-31.
    return chrono::sys_days(chrono::days(time.Date().UnixMilliseconds() / kDay));
}

chrono::year_month_day Calendar(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

DateTime Shifted(DateTime time, double milliseconds) {
    // A double holds each whole millisecond of the supported range exactly.
    return DateTime::FromUnixMilliseconds(RoundToInt64(static_cast<double>(time.UnixMilliseconds()) + milliseconds));
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // A day past the end of its month runs on into the next: 2026-02-30 becomes 2 March. Parse
    // refuses such a date instead.
    const std::int64_t days = chrono::sys_days(Calendar(year, month, day)).time_since_epoch().count();
    *this = FromUnixMilliseconds(days * kDay + hour * kHour + minute * kMinute + second * kSecond);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    DateTime time;
    time.m_milliseconds = std::clamp(milliseconds, kEarliest, kLatest);
    return time;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // Goes through a double, because multiplying a very large count of seconds by 1000 could
    // overflow an integer.
    return DateTime().AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::Earliest() {
    return FromUnixMilliseconds(kEarliest);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    static const Regex kForm(
        R"(^(\d{4})[-/](\d\d?)[-/](\d\d?)(?:[ T]([01]?\d|2[0-3]):([0-5]\d)(?::([0-5]\d)(\.\d+)?)?Z?)?$)");
    // Groups 1 to 3 are the date, 4 to 6 the time, and 7 the fraction with its point.
    const std::vector<std::string> groups = kForm.Search(TrimView(text));
    if (groups.empty()) return std::nullopt;

    // A part that gives no number counts as 0, so a bare date means midnight.
    const auto part = [&](int group) { return ParseInt(groups[group]).value_or(0); };
    // The pattern lets through year 0000, month 13 and 30 February. The first test stops the year,
    // the calendar the others.
    if (part(1) < 1 || !Calendar(part(1), part(2), part(3)).ok()) return std::nullopt;
    // The fraction is added as seconds: .250 becomes 0.25, or 250 ms.
    return DateTime(part(1), part(2), part(3), part(4), part(5), part(6))
        .AddSeconds(ParseDouble(groups[7]).value_or(0));
}

std::int64_t DateTime::UnixSeconds() const {
    // For -1 ms this takes off 999 and gives -1, where a plain division would cut towards zero and
    // give 0.
    return (m_milliseconds - Within(m_milliseconds, kSecond)) / kSecond;
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).day()));
}

int DateTime::Hour() const {
    return static_cast<int>(Within(m_milliseconds, kDay) / kHour);
}

int DateTime::Minute() const {
    return static_cast<int>(Within(m_milliseconds, kHour) / kMinute);
}

int DateTime::Second() const {
    return static_cast<int>(Within(m_milliseconds, kMinute) / kSecond);
}

DateTime DateTime::Date() const {
    return FromUnixMilliseconds(m_milliseconds - Within(m_milliseconds, kDay));
}

DateTime DateTime::AddSeconds(double seconds) const {
    return Shifted(*this, seconds * kSecond);
}

DateTime DateTime::AddHours(double hours) const {
    return Shifted(*this, hours * kHour);
}

DateTime DateTime::AddDays(double days) const {
    return Shifted(*this, days * kDay);
}

// Negative when the other reading is in fact the later one; fractions are kept.
double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(m_milliseconds - earlier.m_milliseconds) / kSecond;
}

double DateTime::DaysSince(DateTime earlier) const {
    return static_cast<double>(m_milliseconds - earlier.m_milliseconds) / kDay;
}

std::string DateTime::Format(std::string_view pattern) const {
    const std::pair<std::string_view, std::int64_t> fields[] = {
        {"yyyy", Year()},
        {"MM", Month()},
        {"dd", Day()},
        {"HH", Hour()},
        {"mm", Minute()},
        {"ss", Second()},
        {"fff", Within(m_milliseconds, kSecond)},
    };
    std::string text(pattern);
    for (const auto& [letters, value] : fields) {
        // The number of letters is the least width: month 3 fills MM as 03, and 7 ms fills fff as
        // 007. Digits put in cannot match the letters of a later field.
        text = Replace(text, letters, fmt::format("{:0{}}", value, letters.size()));
    }
    return text;
}

std::string UtcOffsetText(int offsetSeconds) {
    // The sign is written separately, or hours and minutes would each carry one. An offset of
    // -12600 gives 210 minutes and so -03:30.
    const int minutes = std::abs(offsetSeconds / 60);
    return fmt::format("{}{:02}:{:02}", offsetSeconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

}  // namespace platform

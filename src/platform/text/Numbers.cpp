/*
 * Turns numbers into text and back, and doubles into integers. Writing starts from the shortest
 * scientific form, which ExpandExponent spells out; FixedText then rounds that decimal string
 * instead of the binary value, and TrimmedText and GroupedText edit its result. Reading goes
 * through one template that takes the whole trimmed text or nothing. The two directions lean on
 * each other: ExpandExponent reads its exponent with ParseInt. The integer conversions round first
 * and clamp afterwards.
 */
#include "platform/text/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/text/Strings.h"

namespace platform {
namespace {

/// Beyond every double, and small enough that a hostile text cannot ask for gigabytes of zeros.
constexpr int kLargestExponent = 400;

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = TrimView(text);
    // from_chars takes a minus but no plus. The plus of "+-5" stays, so that this text fails
    // instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The end check turns down "12abc", and the finite check turns down the "inf" and "nan" that
    // from_chars accepts for floating types.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class T>
std::string Shortest(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Negative zero compares equal too, so no "-0" is ever written.
    if (value == 0) return "0";
    // The longest shortest form of a double takes 24 characters, as in "-1.2345678901234567e-308".
    char buffer[32];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    return ExpandExponent(std::string_view(buffer, end));
}

template <class T>
T Saturate(double whole) {
    using Limits = std::numeric_limits<T>;
    if (std::isnan(whole)) return 0;
    if (whole <= static_cast<double>(Limits::min())) return Limits::min();
    // The largest int64 has no exact double and becomes 2^63, one too many. Comparing with >=
    // keeps that value away from the cast, which would be undefined for it.
    if (whole >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<T>(whole);
}

// Needs plain digits without a point. "199" becomes "200"; "99" runs out of digits as "00" and
// grows to "100".
void AddOneToLastDigit(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, 1, '1');
}

}  // namespace

std::string NumberText(float value) {
    return Shortest(value);
}

std::string NumberText(double value) {
    return Shortest(value);
}

std::string FixedText(double value, int decimals) {
    if (!std::isfinite(value)) return NumberText(value);
    const auto kept = static_cast<std::size_t>(std::clamp(decimals, 0, kLargestExponent));
    std::string digits = NumberText(std::abs(value));
    const std::size_t point = std::min(digits.find('.'), digits.size());
    digits.erase(point, 1);
    // Keeps one digit more than asked for, to round by. For 2.675 with 2 decimals, "2675" ends in
    // 5, so "267" becomes "268" and the result is "2.68".
    digits.resize(point + kept + 1, '0');

    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    if (roundsUp) AddOneToLastDigit(digits);

    // The sign is decided after rounding: -0.004 with 2 decimals gives "0.00", not "-0.00".
    const bool negative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
    // Counted from the back, because a carry may have added a digit in front: 9.99 with 1 decimal
    // goes from "99" to "100" and then "10.0".
    if (kept > 0) digits.insert(digits.size() - kept, 1, '.');
    return negative ? "-" + digits : digits;
}

std::string TrimmedText(double value, int decimals) {
    std::string text = FixedText(value, decimals);
    // Without a point the zeros belong to the whole number, and stripping them would turn "100"
    // into "1".
    if (!Contains(text, ".")) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string GroupedText(double value, int decimals) {
    std::string text = FixedText(value, decimals);
    if (!std::isfinite(value)) return text;
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Walks left from the point, so earlier insertions do not shift later ones: "1234567.00" gets
    // commas at 4 and then 1. Counting from firstDigit prevents "-,123".
    for (std::size_t at = std::min(text.find('.'), text.size()); at > firstDigit + 3;) text.insert(at -= 3, 1, ',');
    return text;
}

std::string ExpandExponent(std::string_view text) {
    const std::size_t mark = text.find_first_of("eE");
    if (mark == std::string_view::npos) return std::string(text);
    // The mark may be a mere letter, as in "hello"; then there is no exponent and the text is
    // returned unchanged below.
    const std::optional<int> exponent = ParseInt(text.substr(mark + 1));
    const std::size_t signLength = text.starts_with('-') ? 1 : 0;
    std::string digits(text.substr(signLength, mark - signLength));
    const std::size_t oldPoint = std::min(digits.find('.'), digits.size());
    digits.erase(oldPoint, 1);
    if (!exponent || *exponent > kLargestExponent || *exponent < -kLargestExponent || !IsDigits(digits)) {
        return std::string(text);
    }

    // Where the point lands among the bare digits. "1.5E+07" gives 1 + 7 = 8, so "15" is padded to
    // eight digits; "1.5e-3" gives -2, so "0.00" goes in front of "15".
    const std::ptrdiff_t point = static_cast<std::ptrdiff_t>(oldPoint) + *exponent;
    if (point <= 0) {
        digits.insert(0, "0." + std::string(-point, '0'));
    } else if (point < std::ssize(digits)) {
        digits.insert(point, 1, '.');
    } else {
        digits.resize(point, '0');
    }
    while (digits.size() > 1 && digits[0] == '0' && digits[1] != '.') digits.erase(0, 1);
    return std::string(signLength, '-') + digits;
}

double Widen(float value) {
    // NaN and the infinities do not parse as finite numbers, so they fall back to the plain
    // conversion.
    return ParseDouble(NumberText(value)).value_or(value);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(TrimView(text), "true")) return true;
    if (EqualsIgnoreCase(TrimView(text), "false")) return false;
    return std::nullopt;
}

// Rounds the binary product, unlike FixedText: 0.125 with 2 decimals becomes 12.5, then 12, and
// gives 0.12 where FixedText writes "0.13". The tie rule is that of the default floating-point
// rounding mode, which nearbyint follows.
double RoundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::nearbyint(value * scale) / scale;
    // Scaling can overflow, as for 1e300 with 10 decimals; the value is then returned unrounded.
    return std::isfinite(rounded) ? rounded : value;
}

int TruncateToInt(double value) {
    return Saturate<int>(std::trunc(value));
}

std::int64_t TruncateToInt64(double value) {
    return Saturate<std::int64_t>(std::trunc(value));
}

int RoundToInt(double value) {
    return Saturate<int>(std::nearbyint(value));
}

std::int64_t RoundToInt64(double value) {
    return Saturate<std::int64_t>(std::nearbyint(value));
}

int FloorToInt(double value) {
    return Saturate<int>(std::floor(value));
}

int CeilToInt(double value) {
    return Saturate<int>(std::ceil(value));
}

}  // namespace platform

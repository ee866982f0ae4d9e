#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The shortest text that reads back as the same value of the same width, never with an exponent: 2/7 as a float is
/// "0.2857143".
std::string NumberText(float value);
std::string NumberText(double value);
std::string NumberText(std::integral auto value) {
    return std::to_string(value);
}

/// Exactly `decimals` decimals: "1234.50". These three round the number as it is written, halves away from zero.
std::string FixedText(double value, int decimals);
/// At most `decimals` decimals, without trailing zeros: "1234.5".
std::string TrimmedText(double value, int decimals);
/// Like `FixedText`, with commas between the thousands: "1,234.50".
std::string GroupedText(double value, int decimals = 2);

/// "1.5E+07" becomes "15000000". A text that is no number with an exponent comes back as it is.
std::string ExpandExponent(std::string_view text);

/// The double that is written like the float: 0.1f gives 0.1 where a cast gives 0.10000000149.
double Widen(float value);

/// The whole text must be one finite number within the type's range; blanks around it and a plus sign are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

/// Halves go to the even neighbour.
double RoundHalfEven(double value, int decimals = 0);

/// Unlike a cast, these are defined for every value: they stop at the ends of the range, and NaN gives 0.
int TruncateToInt(double value);
std::int64_t TruncateToInt64(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);
std::int64_t RoundToInt64(double value);
int FloorToInt(double value);
int CeilToInt(double value);

}  // namespace platform

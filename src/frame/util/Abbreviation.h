#pragma once

#include <string>
#include <string_view>

/// The one body of the number display of `GameUtils`, `StaticCategory` and `TvCatogery`. It works on texts, so it cuts
/// and never rounds.
namespace Torvane::SDK::Abbreviation {

/// "12345.67" becomes "12.34K". The unit follows from the characters before the point, a minus sign among them.
std::string WithUnit(std::string_view number, int decimals);
std::string CutDecimals(std::string_view number, int decimals, char separator = '.');
/// Drops trailing zeros of the decimals, and the separator if none is left.
std::string TrimZeros(std::string_view number, char separator = '.');

}  // namespace Torvane::SDK::Abbreviation

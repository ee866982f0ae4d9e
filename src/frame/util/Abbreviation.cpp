/*
 * Shortens numbers by moving the decimal point within their text. `WithUnit` strips groups of
 * digits and collects letters, then passes the result through `CutDecimals` and `TrimZeros`, which
 * also serve callers directly.
 */
#include "frame/util/Abbreviation.h"

#include <algorithm>

#include "platform/text/Numbers.h"

namespace Torvane::SDK::Abbreviation {
namespace {

struct Unit {
    std::size_t digits;
    char letter;
};

constexpr Unit kUnits[] = {{9, 'B'}, {6, 'M'}, {3, 'K'}};

}  // namespace

std::string WithUnit(std::string_view number, int decimals) {
    const std::string plain = platform::ExpandExponent(number);
    std::string_view whole = std::string_view(plain).substr(0, plain.find('.'));
    std::string fraction = plain.substr(whole.size());
    std::string letters;
    for (const Unit& unit : kUnits) {
        // "1234567890123" loses nine digits for "B", then three of the remaining "1234" for "K".
        // That leaves "1" and ".234", and the letters "BK" are turned round, so two decimals give
        // "1.23KB".
        while (whole.size() > unit.digits) {
            fraction = "." + std::string(whole.substr(whole.size() - unit.digits));
            whole.remove_suffix(unit.digits);
            letters += unit.letter;
        }
    }
    std::ranges::reverse(letters);
    return TrimZeros(CutDecimals(std::string(whole) + fraction, decimals)) + letters;
}

std::string CutDecimals(std::string_view number, int decimals, char separator) {
    const std::size_t point = number.find(separator);
    // With no decimals the separator stays, so "12.34" gives "12."; `WithUnit` relies on
    // `TrimZeros` to drop it.
    return std::string(point == std::string_view::npos ? number : number.substr(0, point + 1 + std::max(decimals, 0)));
}

std::string TrimZeros(std::string_view number, char separator) {
    // Without a separator `point` is `npos` and the loop does not run, so "100" keeps its zeros.
    const std::size_t point = number.find(separator);
    while (point < number.size() && (number.back() == '0' || number.back() == separator)) number.remove_suffix(1);
    return std::string(number);
}

}  // namespace Torvane::SDK::Abbreviation

/*
 * Adapts the shared number display to texts that may use a decimal comma. `NumberToUnit` changes
 * commas to points and so answers with a point, while `CombineFloatTemp` and `NumberTrimTemp` look
 * up the separator in use and keep it.
 */
#include "frame/util/StaticCategory.h"

#include <algorithm>

#include "frame/util/Abbreviation.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace Torvane::SDK {
namespace {

char SeparatorOf(std::string_view number) {
    // A comma wins over a point when a text has both.
    const bool hasComma = number.find(StaticCategory::splitOther) != std::string_view::npos;
    return hasComma ? StaticCategory::splitOther : StaticCategory::splitNormal;
}

std::string WithoutBlanks(std::string_view text) {
    return platform::Replace(text, " ", "");
}

}  // namespace

std::string StaticCategory::NumberToUnit(std::string_view value, int) {
    std::string number(value);
    // `WithUnit` looks for a point alone, so "12345,67" has to become "12345.67" before it can
    // give "12.34K".
    std::ranges::replace(number, splitOther, splitNormal);
    return WithoutBlanks(Abbreviation::WithUnit(number, 2));
}

std::string StaticCategory::NumberToUnit(double value) {
    return NumberToUnit(platform::NumberText(value));
}

std::string StaticCategory::NumberToUnit(float value) {
    return NumberToUnit(platform::NumberText(value));
}

std::string StaticCategory::GetRealNum(std::string_view num) {
    return platform::ExpandExponent(num);
}

std::string StaticCategory::CombineFloatTemp(std::string_view value, int lenth) {
    // "1,239" becomes "1,23" with the default length.
    return Abbreviation::CutDecimals(value, lenth, SeparatorOf(value));
}

std::string StaticCategory::NumberTrimTemp(std::string_view s) {
    return WithoutBlanks(Abbreviation::TrimZeros(s, SeparatorOf(s)));
}

}  // namespace Torvane::SDK

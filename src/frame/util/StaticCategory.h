#pragma once

#include <string>
#include <string_view>

namespace Torvane::SDK {

/// Number display that also takes a decimal comma.
class StaticCategory {
public:
    static constexpr char splitNormal = '.';
    static constexpr char splitOther = ',';

    /// "12345.67" becomes "12.34K": always at most two decimals, cut and not rounded. `temp` has no effect.
    static std::string NumberToUnit(std::string_view value, int temp = 0);
    static std::string NumberToUnit(double value);
    static std::string NumberToUnit(float value);

    /// "1.5E+07" becomes "15000000".
    static std::string GetRealNum(std::string_view num);
    static std::string CombineFloatTemp(std::string_view value, int lenth = 2);
    static std::string NumberTrimTemp(std::string_view s);
};

}  // namespace Torvane::SDK

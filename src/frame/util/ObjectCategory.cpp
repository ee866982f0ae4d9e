/*
 * Reads amounts written as text and converts them to the local currency with the exchange rate of
 * the currency settings. `Localization` parses through `SafeParse`, so both reject the same texts.
 */
#include "frame/util/ObjectCategory.h"

#include "frame/settings/TvCurrencyConfig.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace Torvane::SDK {

std::string ObjectCategory::Localization(std::string_view amount) {
    return platform::NumberText(SafeParse(amount) *
                                TvCurrencyConfig::Required().GetCurrencyLocalization().exchangeRate);
}

float ObjectCategory::SafeParse(std::string_view amount) {
    // Commas are removed before parsing, so "1,234.5" reads as 1234.5.
    const std::optional<float> number = platform::ParseFloat(platform::Replace(amount, OtherSplit, ""));
    if (!number) throw std::invalid_argument("Not an amount: " + std::string(amount));
    return *number;
}

}  // namespace Torvane::SDK

#include "sandbox/server/ledger/Reward.h"

#include <algorithm>

namespace sandbox {

std::string_view WireName(Currency currency) {
    if (currency == Currency::Cash) return "USD";
    return currency == Currency::Props ? "LUCKY_SLOT" : "GOLD";
}

std::optional<Currency> CurrencyNamed(std::string_view wireName) {
    for (const Currency currency : {Currency::Coins, Currency::Props, Currency::Cash}) {
        if (WireName(currency) == wireName) return currency;
    }
    return std::nullopt;
}

Reward Reward::Scaled(double factor) const {
    const Amount step = currency == Currency::Cash ? Amount::Cents(1) : Amount::Whole(1);
    return {currency, std::max(amount.Scaled(factor, step), std::min(amount, step)), id};
}

}  // namespace sandbox

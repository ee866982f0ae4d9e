#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sandbox/server/ledger/Amount.h"

namespace sandbox {

/// What an account can hold. The values are the asset types of the wire.
enum class Currency { Coins = 0, Props = 2, Cash = 8 };

/// "GOLD", "LUCKY_SLOT" or "USD".
std::string_view WireName(Currency currency);
std::optional<Currency> CurrencyNamed(std::string_view wireName);

/// An amount of one currency: a prize, a price or a balance.
struct Reward {
    Currency currency = Currency::Coins;
    Amount amount;
    /// Names the wheel segment, reel symbol or prize that was hit, for games that have such.
    std::string id;

    static Reward Cents(std::int64_t count) { return {Currency::Cash, Amount::Cents(count)}; }
    static Reward Coins(std::int64_t count) { return {Currency::Coins, Amount::Whole(count)}; }

    /// Times `factor` in whole cents or coins, so that a screen can show it exactly. Never rounds down to nothing.
    Reward Scaled(double factor) const;
};

}  // namespace sandbox

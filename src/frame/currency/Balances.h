#pragma once

#include <string>

#include "platform/json/Record.h"

namespace Torvane::SDK {

/// The values of `zichanleixing` on the wire.
struct AssetType {
    static constexpr int kCoins = 0;
    static constexpr int kCoinCash = 1;
    static constexpr int kProp = 2;
    static constexpr int kCash = 8;
};

/// One balance or reward in a server's reply.
struct Balances {
    std::string id;
    int zichanleixing = AssetType::kCoins;
    /// The name of an `eCurrency` member.
    std::string currency;
    /// A decimal number.
    std::string total;
    LUMO_FIELDS(id, zichanleixing, currency, total)
};

}  // namespace Torvane::SDK

#pragma once

#include <string>

#include "platform/json/Record.h"

namespace Torvane::SDK {

/// One balance or one award, as the server tells it.
struct Balances {
    std::string id;
    /// The asset type: 0 coins, 1 coin-cash, 2 a prop, 8 cash.
    int zichanleixing = 0;
    /// The name of an `eCurrency` member.
    std::string currency;
    /// A decimal number.
    std::string total;

    LUMO_FIELDS(id, zichanleixing, currency, total)
};

}  // namespace Torvane::SDK

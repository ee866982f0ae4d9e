#pragma once

#include <cstdint>

#include "platform/json/Record.h"

namespace Torvane::SDK {

struct WithdrawCondition {
    int target = 0;
    int status = 0;
    /// For the user to read.
    std::string msg;
    LUMO_FIELDS(target, status, msg)
};

/// The server's verdict on a tier.
struct WithdrawExtensions {
    /// All conditions are met.
    bool match = false;
    std::vector<WithdrawCondition> conditions;
    LUMO_FIELDS(match, conditions)
};

/// One amount that can be withdrawn. As `ServerNet` hands it out, `total` and `symbol` are ready for display.
struct WithdrawLimitInfo {
    /// The payment method.
    std::string zhifufangshi;
    double total = 0;
    std::int64_t cost = 0;
    int times = 0;
    int few_flag = 0;
    /// Every method that pays this amount, `zhifufangshi` first.
    std::vector<std::string> paymentTypes;
    /// The asset type of `cost`.
    int costType = 0;
    std::string symbol = "$";
    std::optional<WithdrawExtensions> extensions;
    LUMO_FIELDS(zhifufangshi, total, cost, times, few_flag, paymentTypes, costType, symbol, extensions)
};

/// Shared between the signed-in state and the screens; null when the server sent no such list.
using WithdrawTiers = std::shared_ptr<std::vector<WithdrawLimitInfo>>;

/// Null when the list is absent or empty.
inline const WithdrawLimitInfo* FirstTier(const WithdrawTiers& tiers) {
    return tiers && !tiers->empty() ? &tiers->front() : nullptr;
}

struct WithdrawLimitData {
    WithdrawTiers CASH;
    WithdrawTiers COIN;
    /// Small amounts.
    WithdrawTiers MICRO;
    WithdrawTiers INVITE;
    /// For novices.
    WithdrawTiers NEWEST;
    LUMO_FIELDS(CASH, COIN, MICRO, INVITE, NEWEST)
};

}  // namespace Torvane::SDK

#pragma once

#include "frame/currency/Balances.h"

// Plain numbers, since a server or a host may name others.
namespace Torvane::SDK {

/// The balance that a tier, a request or a record is charged to.
struct WithdrawType {
    static constexpr int COIN = AssetType::kCoins;
    static constexpr int CASH = AssetType::kCash;

    /// The "type" under which the statistics know it.
    static constexpr int Tracked(int costType) { return costType == CASH ? 2 : 1; }
};

/// The `tixianleixing` of the wire. A gift card, 4, has no name here.
struct WithdrawWay {
    static constexpr int Normal = 0;
    static constexpr int Fixed = 2;
    static constexpr int Friend = 3;
    static constexpr int Novice = 5;

    /// Of a prize: whether it is a gift card, which is on none of the server's lists.
    static constexpr bool IsGiftCard(int way) { return way != Fixed && way != Friend && way != Novice; }
};

/// The `zhifufangshi` of the wire.
struct PaymentType {
    static constexpr char kPaypal[] = "Paypal";
    static constexpr char kCashApp[] = "CashApp";
    static constexpr char kGiftCard[] = "giftcard-amazon";
    /// The tier cards know that method under this spelling.
    static constexpr char kCashAppCard[] = "Cash App";
};

}  // namespace Torvane::SDK

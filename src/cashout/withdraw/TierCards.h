#pragma once

#include "cashout/withdraw/RowPool.h"
#include "core/server/WithdrawTiers.h"

namespace Torvane::SDK {

/// One scrolling list of tier cards.
class TierCards {
public:
    TierCards() = default;
    /// `costType` is the balance that its tiers are charged to, whatever the server said of them.
    TierCards(platform::Node* oriItem, int costType);

    /// Replaces the cards. `withCashApp` follows each tier's card with a second one for that method.
    void Layout(const WithdrawTiers& tiers, bool withCashApp = false);

private:
    RowPool m_cards;
    platform::Node* m_emptyMark = nullptr;
    int m_costType = 0;
};

}  // namespace Torvane::SDK

#pragma once

#include "cashout/withdraw/BasePanel.h"
#include "cashout/withdraw/TierCards.h"

namespace Torvane::SDK {

/// The coin tiers, where the server has no cash tiers.
class CoinPanel final : public BasePanel {
public:
    void Show() override;

protected:
    void Awake() override;

private:
    void Layout();
    void OnAccountChange();

    /// The coin balance, and what it is worth in cash.
    platform::Text* amountText = nullptr;
    platform::Text* coinText = nullptr;
    TierCards m_cards;
    WithdrawTiers withdrawDatas;
};

}  // namespace Torvane::SDK

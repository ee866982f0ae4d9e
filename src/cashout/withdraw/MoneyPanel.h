#pragma once

#include "cashout/withdraw/BasePanel.h"
#include "cashout/withdraw/TierCards.h"

namespace Torvane::SDK {

/// The cash tiers, where the server has no coin tiers; or the tiers of a prize.
class MoneyPanel final : public BasePanel {
public:
    /// Of the kind that `forFix` names.
    void Show() override;
    /// `amount` is a gift card's face value, in the server's currency; the other prizes have lists of the server's.
    void ShowForFix(int smallType, float amount);

    /// The fixed show type; 0 for the ordinary cash tiers.
    int forFix = 0;

protected:
    void Awake() override;

private:
    WithdrawTiers CurrentTiers() const;
    void Layout(const WithdrawTiers& tiers);
    void OnMoneyListChanged();

    platform::Text* amountText = nullptr;
    TierCards m_cards;
    float fixAmount = 0;
};

}  // namespace Torvane::SDK

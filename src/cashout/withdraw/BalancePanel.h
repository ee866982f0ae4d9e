#pragma once

#include "cashout/withdraw/BasePanel.h"
#include "cashout/withdraw/TierCards.h"

namespace Torvane::SDK {

/// The cash tiers and the coin tiers, each on a tab.
class BalancePanel final : public BasePanel {
public:
    static constexpr int kCashTab = 0;
    static constexpr int kCoinTab = 1;

    void Show() override;

    /// The tab to show; any but `kCashTab` is the coins'.
    int type = kCashTab;

protected:
    void Awake() override;

private:
    struct Tab {
        std::vector<platform::Text*> texts;
        platform::Node* select = nullptr;
        platform::Node* scrollView = nullptr;
        platform::Image* image = nullptr;

        void Restyle(bool selected) const;
    };

    void Restyle();
    void SelectTab(int tab);
    void LayoutMoney();
    void LayoutCoins();
    void OnHistory() const;

    platform::Text* amountText = nullptr;
    platform::Text* coinText = nullptr;
    platform::Text* moneyTipsText = nullptr;
    Tab m_moneyTab;
    Tab m_coinTab;
    TierCards m_moneyCards;
    TierCards m_coinCards;
};

}  // namespace Torvane::SDK

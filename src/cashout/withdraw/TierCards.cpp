/*
 * Fills one scrolling list with tier cards drawn from a row pool, reusing cards between fillings
 * and showing a mark when there is no tier.
 */
#include "cashout/withdraw/TierCards.h"

#include "cashout/withdraw/WithdrawItem.h"
#include "cashout/withdraw/WithdrawType.h"

namespace Torvane::SDK {

TierCards::TierCards(platform::Node* oriItem, int costType)
    : m_cards(oriItem, oriItem->Parent()), m_emptyMark(oriItem->Parent()->Find("noTiers")), m_costType(costType) {}

void TierCards::Layout(const WithdrawTiers& tiers, bool withCashApp) {
    m_cards.Reset();
    m_emptyMark->SetActive(!FirstTier(tiers));
    if (!tiers) return;

    for (WithdrawLimitInfo& tier : *tiers) {
        // Written into the caller's own list, and before SetData, which copies the tier and judges
        // it by cost type.
        tier.costType = m_costType;
        m_cards.Take()->Get<WithdrawItem>()->SetData(tier);
        if (!withCashApp) continue;

        auto* second = m_cards.Take()->Get<WithdrawItem>();
        second->SetData(tier);
        second->SetType(PaymentType::kCashAppCard);
    }
}

}  // namespace Torvane::SDK

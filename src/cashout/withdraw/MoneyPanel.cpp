/*
 * Runs the page with the cash balance and either the ordinary cash tiers or those of a prize. The
 * field forFix chooses the source in CurrentTiers, which both Show and the list event use, and it
 * is also the way that the history is asked for. Every layout reads the tiers anew, so the page
 * holds no copy of its own.
 */
#include "cashout/withdraw/MoneyPanel.h"

#include "cashout/withdraw/HistoryPanel.h"
#include "cashout/withdraw/WithdrawInnerView.h"
#include "cashout/withdraw/WithdrawTexts.h"
#include "cashout/withdraw/WithdrawType.h"
#include "core/facade/TvSDK.h"
#include "core/login/LoginUserInfo.h"
#include "frame/events/GameEventManager.h"
#include "platform/graphics/Text.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;
using namespace WithdrawTexts;

namespace {

// Builds a list of one tier for a gift card, which has no list in the login data. The amount is
// converted to local cash, and the gift card is both the chosen and the only payment type.
WithdrawTiers GiftCard(float amount) {
    WithdrawLimitInfo tier;
    tier.costType = WithdrawType::CASH;
    tier.total = LocalCash(amount);
    tier.symbol = LocalSymbol();
    tier.zhifufangshi = PaymentType::kGiftCard;
    tier.paymentTypes = {PaymentType::kGiftCard};
    return std::make_shared<std::vector<WithdrawLimitInfo>>(1, tier);
}

}  // namespace

void MoneyPanel::Awake() {
    BasePanel::Awake();
    amountText = Find<Text>("summary/amountText");
    m_cards = TierCards(Find("scrollView/parent/oriItem"), WithdrawType::CASH);

    amountText->SetText(LocalSymbol() + CashText());
    Find<Button>("historyBtn")->onClick.Add(this, [this] {
        // Read at the click, so the history matches the kind that the page shows at that time.
        WithdrawInnerView::Instance()->History().Show(WithdrawType::CASH, forFix);
    });
    GameEventManager::AddEvent(eventType::MoneyWithdrawListChanged, {this, &MoneyPanel::OnMoneyListChanged});
}

void MoneyPanel::ShowForFix(int smallType, float amount) {
    // Both fields are set before Show, which picks the tiers by them. They keep their values, so a
    // later plain Show repeats this prize until forFix is changed.
    forFix = smallType;
    fixAmount = amount;
    Show();
}

void MoneyPanel::Show() {
    BasePanel::Show();
    const WithdrawTiers tiers = CurrentTiers();
    // An ordinary list is laid out even when it has no first tier, since a list event can still
    // fill it. A prize without one gets the balance, no tiers and a toast.
    if (forFix == WithdrawWay::Normal || FirstTier(tiers)) return Layout(tiers);

    amountText->SetText(LocalSymbol() + CashText());
    m_cards.Layout(nullptr);
    Toast(Translate("withdraw setting is null!"));
}

WithdrawTiers MoneyPanel::CurrentTiers() const {
    switch (forFix) {
        case WithdrawWay::Normal: return LoginUserInfo::moneyWithdrawDatas();
        case WithdrawWay::Fixed: return LoginUserInfo::smallWithdrawDatas();
        case WithdrawWay::Friend: return LoginUserInfo::smallRepeatWithdrawDatas();
        case WithdrawWay::Novice: return LoginUserInfo::noviceWithdrawDatas();
        // Any kind not named above is taken for a gift card with the face value from ShowForFix.
        default: return GiftCard(fixAmount);
    }
}

void MoneyPanel::Layout(const WithdrawTiers& tiers) {
    TvSDK::EventTrack::TrackEvent("withdraw_cashpage_show");
    amountText->SetText(SymbolOf(tiers) + FixedText(CashBalance(), 2));
    m_cards.Layout(tiers);
}

void MoneyPanel::OnMoneyListChanged() {
    // A prize keeps its own tiers: an ordinary one in their place would be sent as that prize.
    if (IsRunning()) Layout(CurrentTiers());
}

}  // namespace Torvane::SDK

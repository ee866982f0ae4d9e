/*
 * Runs the page that shows the cash and the coin balance, each with its tiers on a tab. Awake
 * finds the parts, sets up the cards and subscribes to list changes. Both lists are laid out at
 * every Show and again when their own event comes, whichever tab is in front. The field type alone
 * decides which tab is seen and which history opens.
 */
#include "cashout/withdraw/BalancePanel.h"

#include "cashout/withdraw/HistoryPanel.h"
#include "cashout/withdraw/WithdrawInnerView.h"
#include "cashout/withdraw/WithdrawTexts.h"
#include "cashout/withdraw/WithdrawType.h"
#include "core/facade/TvSDK.h"
#include "core/login/LoginUserInfo.h"
#include "frame/events/GameEventManager.h"
#include "frame/util/GameUtils.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;
using namespace WithdrawTexts;

constexpr Color kSelectedInk = Color::Bytes(32, 31, 30);
constexpr Color kUnselectedInk = Color::Bytes(119, 119, 119);
constexpr float kUnselectedAlpha = 0.7f;

void BalancePanel::Awake() {
    BasePanel::Awake();
    amountText = Find<Text>("moneyBtn/amountText");
    coinText = Find<Text>("coinBtn/coinText");
    moneyTipsText = Find<Text>("coinBtn/moneyTipsText");
    // A Tab gathers what changes with the selection, so one Restyle serves both tabs although they
    // differ in their number of texts.
    m_moneyTab = {.texts = {Find<Text>("moneyBtn/amountTitleText"), amountText},
                  .select = Find("moneyBtn/moneySelect"),
                  .scrollView = Find("moneyScrollView"),
                  .image = Find<Image>("moneyBtn/moneyImage")};
    m_coinTab = {.texts = {Find<Text>("coinBtn/coinTitleText"), coinText, moneyTipsText},
                 .select = Find("coinBtn/coinSelect"),
                 .scrollView = Find("coinScrollView"),
                 .image = Find<Image>("coinBtn/coinImage")};
    m_moneyCards = TierCards(Find("moneyScrollView/moneyParent/oriMoneyItem"), WithdrawType::CASH);
    m_coinCards = TierCards(Find("coinScrollView/coinParent/oriCoinItem"), WithdrawType::COIN);

    // First texts, which need no tier list; the layouts write them again with the symbol of the
    // tiers.
    amountText->SetText(LocalSymbol() + CashText());
    coinText->SetText(CoinText());
    Find<Button>("historyBtn")->onClick.Add(this, [this] { OnHistory(); });
    Find<Button>("moneyBtn")->onClick.Add(this, [this] { SelectTab(kCashTab); });
    Find<Button>("coinBtn")->onClick.Add(this, [this] { SelectTab(kCoinTab); });
    // Subscribed after the texts and cards are set, since the layouts use them without a check.
    GameEventManager::AddEvent(eventType::CoinWithdrawListChanged, {this, &BalancePanel::LayoutCoins});
    GameEventManager::AddEvent(eventType::MoneyWithdrawListChanged, {this, &BalancePanel::LayoutMoney});
}

void BalancePanel::Show() {
    // Has to come first: on the first showing it activates the node and so runs Awake, which sets
    // everything that the calls below use.
    BasePanel::Show();
    Restyle();
    LayoutMoney();
    LayoutCoins();
}

void BalancePanel::Tab::Restyle(bool selected) const {
    select->SetActive(selected);
    scrollView->SetActive(selected);
    for (Text* text : texts) text->SetColor(selected ? kSelectedInk : kUnselectedInk);
    // White is the neutral tint, so an unselected picture keeps its colours and only drops to 0.7
    // of its opacity.
    image->SetColor(selected ? kWhite : kWhite.WithAlpha(kUnselectedAlpha));
}

// The two tests are opposites, so exactly one tab is selected for whatever value type holds: 0
// gives cash, 1 gives coins, and so does 7.
void BalancePanel::Restyle() {
    m_moneyTab.Restyle(type == kCashTab);
    m_coinTab.Restyle(type != kCashTab);
}

// Reached by clicks alone. Show restyles without it, so a tab that was chosen through type before
// the page opened is not tracked as a click.
void BalancePanel::SelectTab(int tab) {
    type = tab;
    Restyle();
    TvSDK::EventTrack::TrackEvent(tab == kCashTab ? "withdraw_withdrawalpage_cashclick"
                                                  : "withdraw_withdrawalpage_coinclick");
}

void BalancePanel::LayoutMoney() {
    const WithdrawTiers tiers = LoginUserInfo::moneyWithdrawDatas();
    amountText->SetText(SymbolOf(tiers) + " " + CashText());
    m_moneyCards.Layout(tiers, TheEnvironment().language == "en");
}

void BalancePanel::LayoutCoins() {
    const WithdrawTiers tiers = LoginUserInfo::coinWithdrawDatas();
    coinText->SetText(CoinText());
    // The worth is worked out from the tiers, so a new list can change it while the coin balance
    // stays the same.
    moneyTipsText->SetText(SymbolOf(tiers) + NumberText(GameUtils::Decimal2(CoinWorth(tiers))));
    m_coinCards.Layout(tiers);
}

void BalancePanel::OnHistory() const {
    // Read at the click, so the history follows the tab in front, by the same rule as Restyle: all
    // but kCashTab means coins.
    const int assetType = type == kCashTab ? WithdrawType::CASH : WithdrawType::COIN;
    WithdrawInnerView::Instance()->History().Show(assetType, WithdrawWay::Normal);
}

}  // namespace Torvane::SDK

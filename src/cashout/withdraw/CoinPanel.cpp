/*
 * Runs the page with the coin balance, its worth in cash and the coin tiers. Layout reads the
 * tiers afresh when the page is shown or their list changes, and keeps them in withdrawDatas. An
 * account change rewrites just the two texts, with the worth taken from the kept tiers.
 */
#include "cashout/withdraw/CoinPanel.h"

#include "cashout/withdraw/HistoryPanel.h"
#include "cashout/withdraw/WithdrawInnerView.h"
#include "cashout/withdraw/WithdrawTexts.h"
#include "cashout/withdraw/WithdrawType.h"
#include "core/login/LoginUserInfo.h"
#include "frame/events/GameEventManager.h"
#include "frame/util/GameUtils.h"
#include "platform/graphics/Text.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;
using namespace WithdrawTexts;

void CoinPanel::Awake() {
    BasePanel::Awake();
    amountText = Find<Text>("summary/amountText");
    coinText = Find<Text>("summary/coinText");
    m_cards = TierCards(Find("scrollView/parent/oriItem"), WithdrawType::COIN);

    amountText->SetText(CoinText());
    Find<Button>("historyBtn")->onClick.Add(this, [] {
        WithdrawInnerView::Instance()->History().Show(WithdrawType::COIN, WithdrawWay::Normal);
    });
    GameEventManager::AddEvent(eventType::CoinWithdrawListChanged, {this, &CoinPanel::Layout});
    GameEventManager::AddEvent(eventType::AccountChange, {this, &CoinPanel::OnAccountChange});
}

void CoinPanel::Show() {
    BasePanel::Show();
    Layout();
}

void CoinPanel::Layout() {
    // A list change that comes while the page is not running is skipped; nothing is lost, as the
    // next Show reads the list again.
    if (!IsRunning()) return;
    withdrawDatas = LoginUserInfo::coinWithdrawDatas();
    amountText->SetText(CoinText());
    coinText->SetText(SymbolOf(withdrawDatas) + FixedText(CoinWorth(withdrawDatas), 2));
    m_cards.Layout(withdrawDatas);
}

// Needs no check for a running page: it is subscribed in Awake after both texts are found, and it
// leaves the cards alone.
void CoinPanel::OnAccountChange() {
    amountText->SetText(CoinText());
    coinText->SetText(SymbolOf(withdrawDatas) + NumberText(GameUtils::Decimal2(CoinWorth(withdrawDatas))));
}

}  // namespace Torvane::SDK

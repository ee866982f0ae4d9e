/*
 * Shows the coin and cash amounts, with a bar and a tip for the way to the first withdrawal tier.
 * Awake finds the nodes, hides both amounts and subscribes to events; signing in turns on the
 * parts whose entrances are available. Account events redraw the amounts, tier events set
 * m_targetCash, and both can move the bar. Update catches stored balances that differ from the
 * pair in m_shown.
 */
#include "cashout/balance/TvBalanceView.h"

#include "cashout/withdraw/TvWithdrawController.h"
#include "core/login/LoginUserInfo.h"
#include "frame/events/GameEventManager.h"
#include "frame/settings/TvCurrencyConfig.h"
#include "frame/util/StaticCategory.h"
#include "frame/view/BaseView.h"
#include "game/adapter/SDKAdapter.h"
#include "game/collect/RewardCollectMgr.h"
#include "game/save/GameArchive.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/text/Format.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;
using SDKWrapper::EntranceType;

namespace {

constexpr float kBarSeconds = 0.5f;

double Cash() {
    return LoginUserInfo::GetAccount(LoginUserInfo::currency());
}

// Coins first, then cash: the order m_shown keeps, since Update compares the pairs as they are.
std::pair<double, double> Stored() {
    return {LoginUserInfo::GetStoredAccount(eCurrency::GOLD),
            LoginUserInfo::GetStoredAccount(LoginUserInfo::currency())};
}

/// Whether a screen of the SDK is up, or a prize is flying to the balances: either tells of the balances in its time.
/// Floating entrances and toasts are no screens.
bool IsBusy() {
    const auto* collect = SDKWrapper::RewardCollectMgr::TryInstance();
    if (collect && collect->IsFlying()) return true;
    return std::ranges::any_of(View::BaseView::OpenViews(), [](const auto& entry) {
        const View::BaseView* view = entry.second.Get();
        return view && view->GetNode()->IsActive() && view->Layer() != ViewLayer::Low &&
               view->Layer() != ViewLayer::Toast;
    });
}

std::string Abbreviated(double amount) {
    return StaticCategory::NumberToUnit(NumberText(amount), 1);
}

void TrackClick() {
    SDKWrapper::SDKAdapter::Track("play_withdrawal_click", {{"level", NumberText(Lumo::GameArchive::BestNumber())}});
}

}  // namespace

void TvBalanceView::Awake() {
    moneyObj = Find("Money");
    coinObj = Find("Coin");
    m_progressBar = Find<Image>("bar/m_progressBar");
    m_tipsText = Find<Text>("m_tipsText");

    cashUnit = TvCurrencyConfig::Required().GetCurrencyLocalization().symbol;
    if (const SpriteAsset* money = TvCurrencyConfig::Required().money()) {
        moneyObj->Find<Image>("icon")->SetSprite(money->sprite);
    }
    GameEventManager::AddEvent(eventType::LoginABServer, {this, &TvBalanceView::OnLoginSuccess});
    moneyObj->SetActive(false);
    coinObj->SetActive(false);
    moneyObj->Get<Button>()->onClick.Add(this, &TvBalanceView::OnMoneyClicked);
    coinObj->Get<Button>()->onClick.Add(this, &TvBalanceView::OnCoinClicked);
    GameEventManager::AddEvent(eventType::AccountChange, {this, &TvBalanceView::OnAccountChange});
    // When the user signed in before this view woke, the login event may be past, so its work is
    // done here.
    if (LoginUserInfo::IsSignedIn()) {
        OnLoginSuccess();
        ShowAmounts("");
    }
    GameEventManager::AddEvent(eventType::MoneyWithdrawListChanged, {this, &TvBalanceView::OnTiersChange});
}

void TvBalanceView::OnLoginSuccess() {
    const auto& available = TvEntrance::Available();
    moneyObj->SetActive(available[EntranceType::WithdrawMoney]);
    coinObj->SetActive(available[EntranceType::WithdrawCoin]);
    Find("bar")->SetActive(available[EntranceType::WithdrawMoneyCanEnter]);
    m_tipsText->GetNode()->SetActive(available[EntranceType::WithdrawMoneyCanEnter]);
}

void TvBalanceView::Update() {
    // The walk over the open views comes last, so it is made only when a stored balance has
    // changed. While a screen is up the difference remains, and a later frame picks it up.
    if (!LoginUserInfo::IsSignedIn() || m_shown == Stored() || IsBusy()) return;
    OnAccountChange();
}

void TvBalanceView::ShowAmounts(const std::string& cashPrefix) {
    // Recorded with each redraw, so that Update stays quiet until the stored balances change
    // again.
    m_shown = Stored();
    coinObj->Find<Text>("amount")->SetText(Abbreviated(LoginUserInfo::GetAccount(eCurrency::GOLD)));
    moneyObj->Find<Text>("amount")->SetText(cashPrefix + Abbreviated(Cash()));
}

void TvBalanceView::OnAccountChange() {
    ShowAmounts(cashUnit);
    if (m_targetCash != 0) MoveBar();
}

void TvBalanceView::OnTiersChange() {
    const WithdrawTiers tiers = LoginUserInfo::moneyWithdrawDatas();
    const WithdrawLimitInfo* first = FirstTier(tiers);
    // No tier and a tier with a total of 0 both end as 0, which stands for no target: the tip is
    // emptied and MoveBar does not divide.
    m_targetCash = first && first->total > 0 ? first->total : 0;
    m_tipsText->SetText(m_targetCash != 0 ? Format(Translate("RedeemTipsInMain"), m_targetCash) : "");
    MoveBar();
}

void TvBalanceView::MoveBar() {
    // A fill still running from an earlier change would pull against the new one.
    KillTweens(m_progressBar);
    // Cash of 0.5 towards 2 fills the bar to 0.25, and cash of 3 is held at 1.
    FillTo(m_progressBar, m_targetCash != 0 ? std::clamp(Cash() / m_targetCash, 0.0, 1.0) : 0, kBarSeconds);
}

void TvBalanceView::OnMoneyClicked() {
    // The button can be on show while withdrawing is not open, as the two have separate flags;
    // such a click does nothing and is not tracked.
    if (!TvEntrance::Available()[EntranceType::WithdrawMoneyCanEnter]) return;
    TvWithdrawController::Show(TvEnum::WITHDRAW_CASH, 1);
    TrackClick();
}

void TvBalanceView::OnCoinClicked() {
    if (!TvEntrance::Available()[EntranceType::WithdrawCoinCanEnter]) return;
    TvWithdrawController::Show(TvEnum::WITHDRAW_COIN, 1);
    TrackClick();
}

}  // namespace Torvane::SDK

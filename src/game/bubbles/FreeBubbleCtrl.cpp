/*
 * A released bubble asks the SDK adapter to credit a small amount of cash or coins, then flies the
 * prize to the balances. Show must run first, as it sets the currency, the ad flag and the
 * listener. From the tap until the answer m_checkin is set, so one bubble has one request open at
 * a time. The answer may arrive after the bubble has gone, so the callback carries its own copies
 * of what it needs.
 */
#include "game/bubbles/FreeBubbleCtrl.h"

#include "frame/currency/AssetUtil.h"
#include "frame/currency/Balances.h"
#include "frame/currency/Exchange.h"
#include "game/adapter/SDKAdapter.h"
#include "game/collect/RewardCollectMgr.h"
#include "game/common/Const.h"
#include "game/common/Util.h"
#include "game/sound/SoundManager.h"
#include "platform/graphics/Image.h"
#include "platform/world/Collider.h"

namespace SDKWrapper {

using namespace platform;
using namespace Torvane::SDK;

namespace {

// In the server's cash.
constexpr float kLeastAmount = 0.1f;
constexpr float kMostAmount = 0.2f;
constexpr float kAmountWithAd = 0.5f;
// A draw of 0.15 cash pays 150,000 coins.
constexpr float kCoinsPerCash = 1'000'000;

constexpr float kCashIconScale = 0.4f;
constexpr float kCoinIconScale = 1.2f;

}  // namespace

void FreeBubbleCtrl::Awake() {
    GetNode()->Get<Collider>()->onUp.Add(this, &FreeBubbleCtrl::OnReleased);
}

void FreeBubbleCtrl::Show(int type, int index, bool needIns, OnStatusChanged onStatusChanged) {
    m_currencyType = type;
    m_index = index;
    m_ins = needIns;
    m_onStatusChanged = std::move(onStatusChanged);

    Node* icon = Find("body/m_rewardSprite");
    icon->Get<Image>()->SetSprite(AssetUtil::GetCurrencySprite(IsCoins() ? "GOLD" : "USD"));
    // At either scale the icon fills the place that the template gives it.
    const float scale = IsCoins() ? kCoinIconScale : kCashIconScale;
    // Size times scale is what is seen, so this must run before SetScale replaces the old scale. A
    // width of 100 at scale 1 becomes 250 at 0.4, which still shows as 100.
    icon->SetSize(icon->Size() * icon->Scale() / scale);
    icon->SetScale(scale);
}

bool FreeBubbleCtrl::IsCoins() const {
    // Every other type is treated as cash.
    return m_currencyType == AssetType::kCoins;
}

void FreeBubbleCtrl::OnReleased() {
    if (m_checkin || Lumo::Util::IsPointerOverUIObject()) return;
    m_checkin = true;
    Lumo::SoundManager::Instance().PlayOnlySe(Lumo::Const::AUDIO_TAP);

    const float cash = m_ins ? kAmountWithAd : TheRandom().Between(kLeastAmount, kMostAmount);
    const float amount = IsCoins() ? cash * kCoinsPerCash : cash;
    const auto onCredited = [bubble = Ref(this), amount, withAd = m_ins, opener = m_onStatusChanged](bool success) {
        if (bubble) bubble->m_checkin = false;
        if (success && withAd) SDKAdapter::ShowInterstitial(Lumo::Const::INS_FREE_BUBBLE);
        // Must come before the listener is called: FlyIn reads the node's position, and
        // FreeBubbleMgr destroys the node on destroy.
        if (success && bubble) bubble->FlyIn(amount);
        Call(opener, ViewStatus::destroy);
    };
    SDKAdapter::Increase(IsCoins() ? "GOLD" : "USD", amount, onCredited, /*showLoading=*/false);
}

void FreeBubbleCtrl::FlyIn(float amount) const {
    const int type = IsCoins() ? AssetType::kCoins : AssetType::kCash;
    // Coins are shown as they were credited; cash is converted from the server's currency to the
    // displayed one, with two decimals.
    const std::string text = IsCoins() ? NumberText(amount) : FixedText(Exchange::ToDisplay(Widen(amount), type), 2);
    RewardCollectMgr::Instance().Play(type, GetNode()->WorldPosition(), nullptr, text);
}

}  // namespace SDKWrapper

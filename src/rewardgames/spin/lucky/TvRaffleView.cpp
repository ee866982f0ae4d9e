#include "rewardgames/spin/lucky/TvRaffleView.h"

#include "core/ads/AdAdapter.h"
#include "core/facade/TvSDK.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "core/tracking/eventGameTrack.h"
#include "frame/settings/SDKConfigSetting.h"
#include "frame/settings/TvCurrencyConfig.h"
#include "platform/graphics/Image.h"
#include "platform/runtime/Product.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "rewardgames/spin/lucky/LuckyCash.h"
#include "rewardgames/spin/lucky/RaffleBetWidget.h"
#include "rewardgames/spin/lucky/RaffleRecordWidget.h"
#include "rewardgames/spin/lucky/RaffleRuleWidget.h"
#include "rewardgames/spin/lucky/RaffleSpinWidget.h"
#include "rewardgames/spin/lucky/SpinSettleWidget.h"
#include "rewardgames/spin/lucky/TvRaffleController.h"

namespace Torvane::SDK {

using namespace platform;

void TvRaffleView::Awake() {
    mOpenTime = TheClock().LocalMilliseconds();

    const Node* page = Find("Scroll View/Viewport/Content");
    m_bets = page->Find("BetView")->GetOrAdd<RaffleBetWidget>();
    m_ring = page->Find("SpinView")->GetOrAdd<RaffleSpinWidget>();
    m_ring->SetSettleWidget(Find("mSettleWidget")->GetOrAdd<SpinSettleWidget>());
    m_records = Find("RecordWidget")->GetOrAdd<RaffleRecordWidget>();
    m_rules = Find("RuleWidget")->GetOrAdd<RaffleRuleWidget>();

    page->Find<Button>("back_btn")->onClick.Add(this, &TvRaffleView::OnBackClick);
    page->Find<Button>("rule_btn")->onClick.Add(this, &TvRaffleView::OnRuleClick);
    page->Find<Button>("record_btn")->onClick.Add(this, &TvRaffleView::OnRecordClick);
    SetUpCashLine(*page->Find("MyCash"));
}

void TvRaffleView::SetUpCashLine(const Node& line) {
    if (const SpriteAsset* money = TvCurrencyConfig::Required().money()) {
        auto* icon = line.Find<Image>("icon");
        icon->SetSprite(money->sprite);
        icon->SetNativeSize();
    }
    m_cashText = line.Find<Text>("num");
    UpdateCash(LuckyCash::Balance());
    TvSDK::Torvane::SetAccountChangeBack({this, [this](double /*coin*/, double cash) { totalCash = cash; }});
}

void TvRaffleView::Show(const Adv& raffle, const Adv& spin, const DataSourcePtr& dataSource,
                        const DelegatePtr& viewImp) {
    mViewImp = viewImp;
    m_bets->Show(raffle, dataSource, viewImp);
    m_ring->Show(spin, dataSource, viewImp);
}

void TvRaffleView::UpdateCash(double cash) {
    totalCash += cash;
    m_cashText->SetText(LuckyCash::Symbol() + ' ' + FixedText(totalCash, 2));
}

void TvRaffleView::OnRuleClick() {
    m_rules->Show(kProductName, SDKConfigSetting::Required().customerMail);
    AppsFlyerEventTracker::Track(eventGameTrack::Lucky_rulesentrance_click);
}

void TvRaffleView::OnRecordClick() {
    TvRaffleController::SendGetRecord(Bind([this](const std::vector<RecordData>& data) { m_records->Show(data); }));
    AppsFlyerEventTracker::Track(eventGameTrack::Lucky_Recordentrance_click);
}

void TvRaffleView::OnBackClick() {
    Close();
    if (mViewImp) mViewImp->OnDestroy(DismissReason::UserClose);
    TvBannerWrapper::RemoveBanner();
}

void TvRaffleView::OnDestroy() {
    BaseView::OnDestroy();
    const std::int64_t seconds = (TheClock().LocalMilliseconds() - mOpenTime) / 1000;
    AppsFlyerEventTracker::Track(eventGameTrack::LRDraffle_time, {{"time", seconds}});
}

}  // namespace Torvane::SDK

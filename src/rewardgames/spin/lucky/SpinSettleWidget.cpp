#include "rewardgames/spin/lucky/SpinSettleWidget.h"

#include <cmath>

#include "core/ads/AdAdapter.h"
#include "core/library/TvLib.h"
#include "core/library/TvWithdrawData.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "core/tracking/eventGameTrack.h"
#include "frame/settings/TvCurrencyConfig.h"
#include "platform/graphics/Text.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Format.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "rewardgames/spin/lucky/PrizePicture.h"
#include "rewardgames/spin/lucky/TvRaffleController.h"

namespace Torvane::SDK {

using namespace platform;

constexpr char kGiftCardType[] = "AMAZON_GIFTCARD";
constexpr float kPictureWidth = 300;
constexpr float kEntranceSeconds = 0.5f;
constexpr float kRayTurnSeconds = 3;

std::optional<int> PrizeAmountOf(const Balances& reward) {
    const CurrencyLocalization* local = TvCurrencyConfig::LocalCurrency();
    if (!local || reward.zichanleixing != AssetType::kCash) return ParseInt(reward.total);
    const std::optional<float> shown = ParseFloat(reward.total);
    return shown ? ParseInt(NumberText(*shown / local->exchangeRate)) : std::nullopt;
}

void SpinSettleWidget::Awake() {
    Find<Button>("bg/closeBtn")->onClick.Add(this, &SpinSettleWidget::OnCloseBtn_Click);
    Find<Button>("bg/claimBtn")->onClick.Add(this, [this] {
        OffersDouble() ? OnDoubleBtn_Click() : OnClaimBtn_Click();
    });

    Node* ray = Find("bg/ray");
    const auto turn = [ray](double degrees) { ray->SetAngle(static_cast<float>(std::floor(degrees))); };
    TweenValue(ray, 0, 360, kRayTurnSeconds, turn).Eased(Ease::Linear).Looped(kEndless);
}

void SpinSettleWidget::Show(const Adv& adv, const RaffleSpinItemData& data, const DataSourcePtr& source,
                            const DelegatePtr& viewImp) {
    mAdv = adv;
    mData = data;
    dataSource = source;
    mViewImp = viewImp;
    m_step = Step::Idle;
    ++m_prizesShown;
    Present();
}

void SpinSettleWidget::Present() {
    AdAdapter::ShowBanner(dataSource);

    const std::string claim = OffersDouble() ? Format(Translate("Claim x{0}"), mAdv.doubled) : Translate("Claim");
    Find<Text>("bg/claimBtn/claimText")->SetText(claim);
    Find("bg/claimBtn/video")->SetActive(OffersDouble());
    Find<Text>("bg/amount")->SetText(mData.AmountText());
    Find("bg/icon")->GetOrAdd<PrizePicture>()->Load(
        mData.icon, [](Node& picture) { picture.SetSize(picture.Size() * (kPictureWidth / picture.Size().x)); });

    // Without waiting for the picture: the ring is idle again, and another spin would forfeit this prize's double.
    if (!GetNode()->IsActive()) {
        Show();
        Find("bg")->SetScale(0);
        ScaleTo(Find("bg"), 1, kEntranceSeconds);
    }
    if (const DelegatePtr opener = mViewImp) opener->OnSettleCompleted(mAdv.rewards.value_or(std::vector<Balances>()));
}

void SpinSettleWidget::OnClaimBtn_Click() {
    if (mData.type == kGiftCardType && mData.amount == 1) {
        const auto completed = [this](bool success, const std::string&) {
            if (success) Hide();
        };
        return TvLib::Instance().ShowSmallWithdrawView(TvEnum::WITHDRAW_LUCKY_SPIN, Bind(completed), 1);
    }
    Hide();
    if (mAdv.ads && mAdv.ads->reality && mAdv.ads->reality->interstitial == 1) ShowInterstitial();
    AppsFlyerEventTracker::Track(eventGameTrack::Lucky_LuckySpin_getclick);
    TvBannerWrapper::RemoveBanner();
}

void SpinSettleWidget::OnCloseBtn_Click() {
    AppsFlyerEventTracker::Track(eventGameTrack::Lucky_LuckySpin_getclick);
    Hide();
    TvBannerWrapper::RemoveBanner();
}

void SpinSettleWidget::OnDoubleBtn_Click() {
    if (m_step != Step::Idle) return;
    ShowVideo([this, prize = m_prizesShown] {
        // A video that was closed early may still pay, when the player has long gone on.
        if (prize == m_prizesShown && GetNode()->IsActive() && OffersDouble()) RequestDouble();
    });
}

void SpinSettleWidget::ShowVideo(const Action& act) {
    if (videoShowed) return Call(act);
    const auto release = Bind([this](auto&&...) {
        if (m_step == Step::Watching) m_step = Step::Idle;
    });
    const auto paid = [this, release, act] {
        release();
        videoShowed = true;
        Call(act);
    };
    m_step = Step::Watching;
    AdAdapter::ShowVideo(dataSource, Bind(paid), release, {}, /*showToast=*/true, release);
}

void SpinSettleWidget::ShowInterstitial() {
    AdAdapter::ShowInterstitial(dataSource, {}, {});
}

void SpinSettleWidget::RequestDouble() {
    if (m_step == Step::Doubling) return;
    m_step = Step::Doubling;

    const auto release = [this, prize = m_prizesShown] {
        if (prize == m_prizesShown) m_step = Step::Idle;
    };
    const auto doubled = [this, release, prize = m_prizesShown](const DoubledAwardInfo& award) {
        release();
        TvRaffleController::Instance().ShowCach(0);
        if (prize == m_prizesShown) ShowDoubled(award);
    };
    TvRaffleController::SendDouble(eGameCode::spin, Bind(doubled), Bind(release));
}

void SpinSettleWidget::ShowDoubled(const DoubledAwardInfo& award) {
    const std::optional<int> amount = award.FirstReward() ? PrizeAmountOf(*award.FirstReward()) : std::nullopt;
    if (!amount) return;
    mData.amount = *amount;
    mAdv.doubled = 0;
    Present();
}

}  // namespace Torvane::SDK

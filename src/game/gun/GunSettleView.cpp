/*
 * Offers the award of a shot and carries it from the offer to the payment, then on to a new skin
 * if a level brought one. Show sees to the pre-award, Open creates the view, and Layout adds the
 * experience and works out the extra. A claim runs through a video, Settle, OnSettled, CreditExtra
 * if there is an extra, and Grant; giving up goes to OnCloseClicked without a payment. m_runing
 * holds off further taps while a step is pending, and m_paid remembers a settled award for a
 * retry.
 */
#include "game/gun/GunSettleView.h"

#include "core/facade/TvSDK.h"
#include "core/login/LoginUserInfo.h"
#include "frame/currency/Balances.h"
#include "frame/currency/Exchange.h"
#include "frame/events/GameEventManager.h"
#include "frame/net/HttpProcess.h"
#include "frame/settings/TvCurrencyConfig.h"
#include "game/adapter/SDKAdapter.h"
#include "game/collect/RewardCollectMgr.h"
#include "game/common/Const.h"
#include "game/config/SDKMgr.h"
#include "game/gun/GunMgr.h"
#include "game/gun/GunTable.h"
#include "game/save/GameArchive.h"
#include "game/sound/SoundManager.h"
#include "game/viewkit/RewardCanvas.h"
#include "platform/graphics/Text.h"
#include "platform/text/Format.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace SDKWrapper {

using namespace platform;
using namespace Torvane::SDK;
using Lumo::GameArchive;
namespace Const = Lumo::Const;

namespace {

constexpr const char* kGameCode = "plumplum__autogame";
constexpr Vec2 kBarSize{512, 43};
constexpr int kOverlaySeconds = 10;
constexpr float kClaimAppearsAfter = 1;
constexpr float kCloseAppearsAfter = 3;
constexpr float kNewSkinAppearsAfter = 0.5f;

Vec2 BarSize(double progress) {
    return {std::clamp(progress, 0.0, 1.0) * kBarSize.x, kBarSize.y};
}

std::string Percent(float share) {
    return TrimmedText(Widen(share) * 100, 2);
}

std::string LevelName(std::int64_t level) {
    return "Lv." + NumberText(level);
}

bool IsCoins(const TvGameAward& award) {
    return award.zichanleixing == AssetType::kCoins;
}

void HideOverlay() {
    GameEventManager::Dispatch(eventType::ShowLoading, {false});
}

}  // namespace

void GunSettleView::Show(OnStatusChanged onStatusChanged) {
    // Every shot's prize is asked for alike; one whose answer was lost belongs to an earlier shot.
    HttpProcess::BeganPlay(kGameCode);
    if (SDKMgr::autoGamePreAward()) return Open(std::move(onStatusChanged));
    // The flag that the fetch reports is ignored, because Open looks for the pre-award itself.
    SDKMgr::FetchAutoGame([onStatusChanged = std::move(onStatusChanged)](bool) { Open(onStatusChanged); });
}

void GunSettleView::Open(OnStatusChanged onStatusChanged) {
    auto* view = SDKMgr::autoGamePreAward() ? RewardCanvas::Instance().AddView<GunSettleView>() : nullptr;
    if (!view) return Call(onStatusChanged, ViewStatus::showFailed);
    view->Layout(std::move(onStatusChanged));
}

void GunSettleView::Start() {
    Find<Button>("Root/m_claimBtn")->onClick.Add(this, &GunSettleView::OnCliaimClicked);
    Find<Button>("Root/closeArea/m_closeBtn")->onClick.Add(this, &GunSettleView::OnGiveUpClicked);
    Find<Button>("m_levelUpObj/m_newGunBtn")->onClick.Add(this, &GunSettleView::OnGetNewGun);
    Find<Button>("m_levelUpObj/m_newGunGiveUpBtn")->onClick.Add(this, &GunSettleView::OnNewGunGiveUp);

    Run(Delay(kClaimAppearsAfter, [claim = Find("Root/m_claimBtn")] {
        claim->SetActive(true);
        claim->SetScale(0);
        ScaleTo(claim, 1, 0.4f).Eased(Ease::OutBounce).Delayed(0.1f);
    }));
    Run(Delay(kCloseAppearsAfter, [close = Find("Root/closeArea")] { close->SetActive(true); }));
}

void GunSettleView::Layout(OnStatusChanged onStatusChanged) {
    m_award = *SDKMgr::autoGamePreAward();
    // A negative total becomes 0, and so does NaN, since std::max returns its first argument when
    // the comparison is false.
    m_award.total = std::max(0.0, m_award.total);
    const GunLevelConfig* current = GunTable::Current();
    const GunLevelConfig* next = GunTable::Next();
    // Worked out before the level can rise, so the shot earns the extra of the level it was fired
    // at, and only if that level's skin is owned.
    const bool withExtra = current && GunMgr::Instance().ContainsSkin(current->skin);

    ShowNextSkinTip();
    // GainExperience reads and writes GunExp under the present level's key, so it must run before
    // SetGunLevel switches to the next key.
    if (next && GainExperience(*next)) {
        GameArchive::SetGunLevel(std::max(0, GameArchive::GunLevel()) + 1);
        // At level 0 there is no current entry, so reaching level 1 offers no skin.
        if (current && next->skin != current->skin) PrepareNewSkin(*next);
    }

    m_onStatusChanged = std::move(onStatusChanged);
    Call(m_onStatusChanged, ViewStatus::showSuccess);
    ShowAmounts(withExtra, withExtra ? std::max(0.f, current->reward) : 0);
    SDKAdapter::Track("game_gun_open");
}

// GunTable admits only levels with exp above 0, so the divisions are defined. With exp 4 and 2
// points stored, the bar grows from 256 to 384 of its 512 width and 3 is stored; the next call
// reaches 4 / 4 and returns true.
bool GunSettleView::GainExperience(const GunLevelConfig& next) {
    const double before = GameArchive::GunExp();
    const double progress = (before + 1) / next.exp;
    GameArchive::SetGunExp(TruncateToInt(before + 1));

    Node* bar = Find("Root/bar");
    bar->Find<Text>("m_currentText")->SetText(LevelName(GameArchive::GunLevel()));
    bar->Find<Text>("m_nextText")->SetText(LevelName(GameArchive::GunLevel() + 1));
    Node* fill = bar->Find("m_levelBar");
    Sequence(this)
        .Then(ResizeTo(fill, BarSize(before / next.exp), 1))
        .Do([bar] { bar->SetActive(true); })
        .Then(ResizeTo(fill, BarSize(progress), 1));
    return progress >= 1;
}

// Passes over the levels ahead that keep the current skin, and hides the tip when none of them
// changes it.
void GunSettleView::ShowNextSkinTip() {
    const auto ahead = GunTable::Ahead();
    const auto found = std::ranges::find_if(
        ahead, [skin = GunTable::CurrentSkin()](const GunLevelConfig& level) { return level.skin != skin; });
    auto* tip = Find<Text>("Root/m_gunTipsText");
    tip->GetNode()->SetActive(found != ahead.end());
    if (found != ahead.end()) tip->SetText(Format(Translate("GunTips"), found->lv, Percent(found->reward)));
}

void GunSettleView::PrepareNewSkin(const GunLevelConfig& next) {
    // Makes OnCloseClicked lead to the skin offer instead of dismissing the view.
    m_needUpdateSkin = true;
    Find<Text>("m_levelUpObj/m_newLevelText")->SetText(LevelName(next.lv));
    Find<Text>("m_levelUpObj/m_tipsText")->SetText("+" + Percent(next.reward) + "% " + Translate("ExtraCash"));
}

void GunSettleView::ShowAmounts(bool withExtra, float extraShare) {
    const std::string symbol = IsCoins(m_award) ? "" : TvCurrencyConfig::Required().GetCurrencyLocalization().symbol;
    const double extra = m_award.total * extraShare;
    // Props get no extra, nor does an amount beyond the range of float; NaN fails the comparison
    // too. A total of 2 with a share of 0.25 gives an extra of 0.5, a "+25%" badge and 2.50 as the
    // reward.
    const bool payable = m_award.zichanleixing != AssetType::kProp && extra < std::numeric_limits<float>::max();
    m_extraReward = payable ? static_cast<float>(extra) : 0;

    Node* times = Find("Root/m_timesObj");
    times->SetActive(payable && extraShare != 0);
    times->Find<Text>("badge/m_timesText")->SetText(Format("+{0}%", Percent(extraShare)));
    if (withExtra) times->Find<Text>("m_oriAmountText")->SetText(symbol + TrimmedText(m_award.total, 6));
    Find<Text>("Root/m_rewardText")->SetText(symbol + FixedText(m_award.total + Widen(m_extraReward), 2));
}

void GunSettleView::OnCliaimClicked() {
    if (std::exchange(m_runing, true)) return;
    SDKAdapter::Track("game_gun_receive");
    // An earlier claim was settled but its extra failed, so only the extra is tried again, without
    // another video or settlement.
    if (m_paid) {
        GameEventManager::Dispatch(eventType::ShowLoading, {true, kOverlaySeconds});
        return CreditExtra();
    }
    // The callback to Settle keeps m_runing set, while the other two clear it so that the buttons
    // work again.
    SDKAdapter::ShowVideo(Const::AD_GUN_VIDEO, {}, Bind([this](const std::string&) { OnClaimFailed(); }),
                          Bind(&GunSettleView::Settle), Bind([this] { m_runing = false; }));
}

void GunSettleView::Settle() {
    // The overlay stays up through CreditExtra as well; each way out of the two requests hides it.
    GameEventManager::Dispatch(eventType::ShowLoading, {true, kOverlaySeconds});
    const auto answered = [this](bool success, const std::string&, const std::string&,
                                 const std::optional<TvGameSettleData>& data) {
        if (success) return OnSettled(data);
        HideOverlay();
        OnClaimFailed();
    };
    TvSDK::GameNet::Settle(kGameCode, Bind(answered), std::nullopt, false);
}

void GunSettleView::OnSettled(const std::optional<TvGameSettleData>& data) {
    // The pre-award is spent from here on, whatever becomes of the extra.
    SDKMgr::autoGamePreAward() = data ? data->pre_award : std::nullopt;
    // An answer without rewards counts the offered award as paid, so Grant can rely on m_paid
    // being set.
    m_paid = data && !data->rewards.empty() ? data->rewards.front() : m_award;
    if (m_extraReward != 0) return CreditExtra();
    HideOverlay();
    Grant();
}

void GunSettleView::CreditExtra() {
    // The extra was worked out in the units shown, so it is converted before it is credited.
    const auto value = static_cast<float>(Exchange::ToAccount(m_extraReward, m_award.zichanleixing));
    const auto answered = [this](bool success) {
        HideOverlay();
        success ? Grant() : OnClaimFailed();
    };
    SDKAdapter::Increase(IsCoins(m_award) ? "GOLD" : "USD", value, Bind(answered), false);
}

void GunSettleView::OnClaimFailed() {
    m_runing = false;
    SDKAdapter::Track("game_gun_receiveFail");
}

void GunSettleView::Grant() {
    Call(m_onStatusChanged, ViewStatus::settleComplete);
    const std::string amount = FixedText(m_paid->total + Widen(m_extraReward), 2);
    RewardCollectMgr::Instance().Play(m_paid->zichanleixing, {0, 0}, nullptr, amount);
    OnCloseClicked();
}

void GunSettleView::OnGiveUpClicked() {
    if (std::exchange(m_runing, true)) return;
    SDKAdapter::Track("game_gun_loseIt");
    // Then only the extra is given up, and no fly-in will show what has been paid.
    if (m_paid) LoginUserInfo::NoticeAccountChange();
    const auto& config = SDKMgr::rewardConfig();
    if (!config) return OnCloseClicked();

    // IsDue sees the count from before this refusal, so the first one is judged at 1. Without a
    // config the method has already returned and the count stays as it was.
    const int count = GameArchive::GunNoCount();
    if (config->gunInsConfig && config->gunInsConfig->IsDue(count)) {
        // Passed as both callbacks, so the view moves on whichever of them is called.
        const auto close = Bind([this](const auto&...) { OnCloseClicked(); });
        TvSDK::Ads::ShowInterstitial(Const::INS_GUN_NOTHANKS, close, close);
    } else {
        OnCloseClicked();
    }
    GameArchive::SetGunNoCount(TruncateToInt(count + 1.0));
}

void GunSettleView::OnCloseClicked() {
    if (!m_needUpdateSkin) return Dismiss();
    Find("Root")->SetActive(false);
    // Must be read before LevelUp, whose preview overwrites SkinIndex with a skin number;
    // OnNewGunGiveUp restores it.
    m_preGunSkin = GameArchive::SkinIndex();
    GunMgr::Instance().LevelUp();
    Run(Delay(kNewSkinAppearsAfter, [this] {
        // Still set by the claim or refusal that led here. Both buttons of the skin offer ignore
        // taps until it is cleared.
        m_runing = false;
        Find("m_levelUpObj")->SetActive(true);
        Lumo::SoundManager::Instance().PlayOnlySe(Const::AUDIO_GUN_LEVEL_UP);
    }));
}

void GunSettleView::OnGetNewGun() {
    if (std::exchange(m_runing, true)) return;
    const auto unpaid = Bind([this](const auto&...) { m_runing = false; });
    const auto paid = Bind([this] {
        GunMgr::Instance().CliamSkin();
        GunMgr::Instance().AfterLevelUp();
        Dismiss();
    });
    SDKAdapter::ShowVideo(Const::AD_GUN_LEVEL_UP, {}, unpaid, paid, unpaid);
}

// The gun's level stays raised, but while its skin is not owned, ContainsSkin denies later shots
// the extra. The index is restored before InitSkin, which reads it.
void GunSettleView::OnNewGunGiveUp() {
    if (m_runing) return;
    GameArchive::SetSkinIndex(m_preGunSkin);
    GunMgr::Instance().InitSkin();
    GunMgr::Instance().AfterLevelUp();
    Dismiss();
}

void GunSettleView::Dismiss() {
    // Ends a shot started with Play(false), which has no return of its own.
    GunMgr::Instance().Back();
    Remove();
    Call(m_onStatusChanged, ViewStatus::destroy);
}

}  // namespace SDKWrapper

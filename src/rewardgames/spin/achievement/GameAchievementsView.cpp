/*
 * Shows a milestone's award and lets the player claim it, double it for a video, or decline. A
 * state tells an offered award from a doubled one and from a view that is leaving, and the play
 * gate keeps presses and late replies in order. A double adds its bonus to the held award, plays a
 * badge and then counts the number up; the next press of the same button claims the sum. The ways
 * out through the buttons meet in `OnCloseClick`, which pays the award to the host before the view
 * closes.
 */
#include "rewardgames/spin/achievement/GameAchievementsView.h"

#include "core/ads/AdAdapter.h"
#include "core/server/ServerNet.h"
#include "core/tracking/eventGameTrack.h"
#include "frame/animation/Entrance.h"
#include "frame/audio/TvAudio.h"
#include "frame/audio/TvAudioRes.h"
#include "frame/currency/TvCurrencyIconConfig.h"
#include "frame/events/GameEventManager.h"
#include "frame/log/TvDebug.h"
#include "frame/settings/TvPropConfig.h"
#include "frame/util/StaticCategory.h"
#include "frame/view/Global.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/resources/Resources.h"
#include "platform/text/Numbers.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "rewardgames/chest/box/BoxGameController.h"
#include "rewardgames/chest/common/ChestRules.h"
#include "rewardgames/spin/common/Toasts.h"
#include "rewardgames/spin/rating/CommentController.h"

namespace Torvane::SDK {

using namespace platform;
using enum eventGameTrack;

namespace {

constexpr char kCollectButton[] = "GameAchievementsView/Texture/icon 1";
constexpr char kCollectIcon[] = "GameAchievementsView/Texture/claim";

constexpr float kLightTurnSeconds = 3;
constexpr int kPropIconSize = 140;
constexpr float kBadgeRestScale = 0.7f;
constexpr float kBadgeFadeSeconds = 1;
constexpr float kBadgeScaleSeconds = 0.7f;
constexpr float kBadgeHoldSeconds = 0.1f;
constexpr float kCountUpSeconds = 0.5f;

// The chest game's own way out is hidden while this view is open and shown again when it closes.
void ShowChestsNoThanks(bool visible) {
    Global::GetController<BoxGameController>().SetBtnCloseState(visible);
}

}  // namespace

void GameAchievementsView::Awake() {
    dataSource = ChestRules::MakeDataSource(NameOf(eGameCode::achievement), "achieve");
    Find("Root")->GetOrAdd<TvViewEnterScale>();
    btnClose = Find("Root/btn_close");
    btnUnlock = Find("Root/btn_unlock");
    btnClaimVideoIcon = btnUnlock->Find<Image>("videoIcon");
    mIcon = Find("Root/rewardsIcon")->GetOrAdd<TvCurrencyIconConfig>();
    rewardsNum = Find<Text>("Root/rewardsNum");
    rewardsRate = Find<Text>("Root/rewardsRate");

    btnUnlock->Get<Button>()->onClick.Add(this, &GameAchievementsView::OnClaimClick);
    btnClose->Get<Button>()->onClick.Add(this, &GameAchievementsView::OnNoThanksClick);
    RotateTo(Find("Root/light"), 360, kLightTurnSeconds).Eased(Ease::Linear).Looped(kEndless);
}

void GameAchievementsView::OnDestroy() {
    BaseView::OnDestroy();
    // A view that is removed by code must not leave a chest below it without a visible way out.
    if (!CheckView(ShortName<GameAchievementsView>())) ShowChestsNoThanks(true);
}

// Showing.

void GameAchievementsView::Show(const Adv& block, const Achievement& payload, AchievementPaid act,
                                DelegatePtr viewImp) {
    mViewImp = std::move(viewImp);
    endSucceed = std::move(act);
    achievement = payload;
    adv = block;
    ShowChestsNoThanks(false);

    // The view may still be showing an earlier award.
    m_gate.Reset();
    // Stops the badge or the count of an earlier award, which would otherwise go on writing its
    // number over the new one.
    m_doubling.Kill();
    m_state = State::Offered;
    achievementAward = {};
    rewardsRate->SetText("");
    btnClose->SetActive(false);

    if (const Balances* reward = adv.FirstReward()) ShowReward(*reward);
    const bool canDouble = adv.doubled > 0;
    DressClaimButton("Kit/ButtonGreen", canDouble ? "Kit/Video" : kCollectIcon,
                     canDouble ? "achievement_double" : "achievement_claim");

    // The close button appears late, and not at all if the award has been doubled meanwhile. The
    // delegate hears of the settlement at this moment in either case. The gate binding drops the
    // timer when the view is refilled.
    DelayRun(ChestRules::kNoThanksSeconds, m_gate.Bind([this] {
        btnClose->SetActive(m_state != State::Doubled);
        mViewImp->OnSettleCompleted(adv.rewards.value_or(std::vector<Balances>()));
    }));
    dataSource->Track(achievement_palyableui_complete, AdNeed().Add("result", 1));
    dataSource->Track(achievement_settleui_uidisplay, AdNeed());
}

void GameAchievementsView::ShowReward(const Balances& reward) {
    rewardsNum->SetText(StaticCategory::NumberToUnit(reward.total, 1));
    // The type can be a prop's id here, so code that needs the asset type reads it from `adv`
    // instead. An unreadable total counts as 0.
    achievementAward = {.type = ShowIcon(reward.zichanleixing), .total = ParseFloat(reward.total).value_or(0)};
}

/// Gives the award's type: the asset type, or the id of the prop that is shown.
int GameAchievementsView::ShowIcon(int assetType) {
    mIcon->SetIcon(assetType);
    TvPropConfig* props = assetType == AssetType::kProp ? TvPropConfig::Instance() : nullptr;
    if (!props) return assetType;

    // The prop is removed at once, even with a double on offer: a double raises only the amount,
    // and the id is kept in the award.
    const TvPropConfig::PropInfo prop = props->GetRandomPropInfo(dataSource->GetGameCode(), /*remove=*/true);
    if (!prop.icon) return assetType;
    mIcon->SetIcon(prop.icon);
    mIcon->FitSize(kPropIconSize);
    return prop.id;
}

void GameAchievementsView::DressClaimButton(const char* picture, const char* icon, const char* term) {
    btnUnlock->Get<Image>()->SetSprite(TheResources().LoadSprite(picture));
    btnUnlock->Find<Text>("label")->SetText(Translate(term));
    btnClaimVideoIcon->SetSprite(TheResources().LoadSprite(icon));
    btnClaimVideoIcon->SetNativeSize();
}

// Claiming and doubling.

void GameAchievementsView::OnClaimClick() {
    // Tested before the gate, because a successful double does not release it; behind the busy
    // test this claim would never be reached.
    if (m_state == State::Doubled) {
        OnCloseClick();
        TvAudio::Ins().Play2DSound(TvAudioRes::GameCancel());
        return mViewImp->OnDoubleCompleted(m_doubleRewards);
    }
    if (m_state == State::Leaving || m_gate.IsBusy()) return;
    TvAudio::Ins().Play2DSound(TvAudioRes::GameEnsure());
    // Without a double on offer the button is a plain claim and closes the view.
    if (adv.doubled <= 0) return OnCloseClick();

    const auto videoFailed = [this](const std::string& reason) {
        TrackFailedDouble(reason);
        ToastVideoFailed();
    };
    dataSource->IsDoubled = true;
    m_gate.Enter(/*needsVideo=*/true, dataSource, {.play = [this] { RequestDouble(); }, .videoFailed = videoFailed});
    dataSource->Track(achievement_settleui_double_click);
}

void GameAchievementsView::RequestDouble() {
    const auto onReply = [this](const DoubledRes& reply) {
        // A success without data still counts as a double, with no rewards in it.
        if (reply.code == MsgAckRoot::kSuccess) return ShowDouble(reply.data.value_or(DoubledAwardInfo()));
        // Released so that the player can try the double again; the state is still `Offered`.
        m_gate.Release();
        ToastTryLater();
        TrackFailedDouble("网络错误");
    };
    ServerNet::DoubleReward(dataSource->GetGameCode(), m_gate.Bind(onReply), /*showloading=*/true);
}

void GameAchievementsView::TrackFailedDouble(const std::string& reason) const {
    dataSource->Track(achievement_settleui_double_complete, {{"result", 0}, {"reason", reason}});
}

void GameAchievementsView::ShowDouble(const DoubledAwardInfo& data) {
    TvDebug::Log("GameAchievementsView->双倍广告看玩 获取奖励", ColorType::Achievements);
    m_state = State::Doubled;
    m_doubleRewards = data.rewards.value_or(std::vector<Balances>());
    DressClaimButton(kCollectButton, kCollectIcon, "achievement_claim");
    btnClose->SetActive(false);

    const float bonus = data.FirstReward() ? ParseFloat(data.FirstReward()->total).value_or(0) : 0;
    // The held total becomes the sum that is paid on closing: 50 with a bonus of 50 gives 100. A
    // bonus that is absent, unreadable or zero adds 1.
    achievementAward.total += bonus == 0 ? 1 : bonus;

    Node* badge = rewardsRate->GetNode();
    rewardsRate->SetText("*" + NumberText(achievement.achievement.multiple));
    rewardsRate->SetAlpha(0);
    badge->SetScale(kBadgeRestScale);
    // Fading in and growing run together, so with 1 second for the fade, 0.1 of rest and 0.7 to
    // shrink, the count starts after about 1.8 seconds.
    m_doubling = Sequence(this)
                     .Then(FadeTo(rewardsRate, 1, kBadgeFadeSeconds).Eased(Ease::InExpo))
                     .With(ScaleTo(badge, 1, kBadgeScaleSeconds).Eased(Ease::InExpo))
                     .Wait(kBadgeHoldSeconds)
                     .Then(ScaleTo(badge, kBadgeRestScale, kBadgeScaleSeconds).Eased(Ease::InExpo))
                     .OnComplete(this, &GameAchievementsView::CountUp);

    dataSource->Track(achievement_settleui_double_complete, {{"result", 1}});
    dataSource->Track(achievement_settleui_double_uidisplay);
}

void GameAchievementsView::CountUp() {
    const bool isCash = achievementAward.type == AssetType::kCash;
    const auto show = [this, isCash](double value) {
        // Cash keeps its fraction, while other amounts are cut to whole numbers at each step of
        // the count.
        const std::string text = isCash ? NumberText(static_cast<float>(value)) : NumberText(TruncateToInt64(value));
        rewardsNum->SetText(StaticCategory::NumberToUnit(text, 1));
    };
    const double total = Widen(achievementAward.total);
    // Starts from half of the new total, which is the old amount when the bonus equals it: 100
    // counts up from 50. It is held in `m_doubling` too, so that `Show` can stop it as well.
    m_doubling = TweenValue(this, total / 2, total, kCountUpSeconds, show).Eased(Ease::Linear);
}

// Closing.

void GameAchievementsView::OnNoThanksClick() {
    if (m_state == State::Leaving || m_gate.IsBusy()) return;
    // Set before the interstitial starts, so that further presses of either button are ignored
    // while it is up.
    m_state = State::Leaving;
    TvAudio::Ins().Play2DSound(TvAudioRes::GameCancel());

    if (adv.ads && adv.ads->reality && adv.ads->reality->interstitial == 1) {
        // Only closing is tied to the gate. The handlers hold the data source and the delegate
        // themselves, so they can still track and notify if the view has been refilled or removed.
        const Action close = m_gate.Bind([this] { OnCloseClick(); });
        const auto shown = [close, source = dataSource, opener = mViewImp] {
            source->Track(achievement_ini_complete, {{"result", 1}});
            close();
            opener->OnInsFinish();
        };
        // A failed interstitial closes the view as well, so the player is not held back by it.
        const auto failed = [close, source = dataSource](const std::string& reason) {
            source->Track(achievement_ini_complete, {{"result", 0}, {"reason", reason}});
            close();
        };
        AdAdapter::ShowInterstitial(dataSource, shown, failed);
    } else {
        OnCloseClick();
    }
    dataSource->Track(achievement_palyableui_nothanksclick, AdNeed());
}

// Pays first and closes last. `endSucceed` gets the award as it stands, including any bonus, so
// doubling needs no payment of its own.
void GameAchievementsView::OnCloseClick() {
    Call(endSucceed, AchievementBackData{achievementAward, achievement.achievement.cash});
    ShowChestsNoThanks(true);
    Global::GetController<CommentController>().CheckComment(adv, dataSource);

    const Balances* reward = adv.FirstReward();
    if (reward && reward->zichanleixing == AssetType::kProp) {
        // The host hears of a prop only now, once, with the final amount: 2 doubled by another 2
        // is sent as 4. The type is the id that `ShowIcon` gave.
        GameEventManager::Dispatch(eventType::LUCKY_SLOT,
                                   {achievementAward.type, TruncateToInt(achievementAward.total)});
    }
    mViewImp->OnDestroy(DismissReason::UserClose);
    Close();
}

TrackArgs GameAchievementsView::AdNeed() const {
    return {{"ad_need", ChestRules::VideoFlag(adv)}};
}

}  // namespace Torvane::SDK

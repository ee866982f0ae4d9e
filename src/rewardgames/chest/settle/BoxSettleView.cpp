/*
 * Fills the dialog that ends a reward game, and handles its claim or double. `Show` resets the
 * state of an earlier result, tells the delegate, then draws the reward and stores the balances. A
 * double passes through the play gate to the server; its bonus is merged into the held `Adv`, the
 * same drawing runs again, and the claim follows by itself. `Claim` runs the opener's callbacks
 * before it closes, and these may refill the dialog, so later steps on the view are bound to the
 * gate, while reports and delegates travel as copies.
 */
#include "rewardgames/chest/settle/BoxSettleView.h"

#include "core/ads/AdAdapter.h"
#include "core/device/PhoneInfoWrapper.h"
#include "core/login/LoginUserInfo.h"
#include "frame/animation/Entrance.h"
#include "frame/audio/TvAudio.h"
#include "frame/audio/TvAudioRes.h"
#include "frame/currency/Exchange.h"
#include "frame/currency/TvCurrencyIconConfig.h"
#include "frame/events/GameEventManager.h"
#include "frame/log/NXDebug.h"
#include "frame/settings/TvCurrencyConfig.h"
#include "frame/settings/TvPropConfig.h"
#include "frame/util/GameUtils.h"
#include "frame/util/StaticCategory.h"
#include "frame/view/Global.h"
#include "game/collect/RewardCollectMgr.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "rewardgames/chest/common/ChestRules.h"
#include "rewardgames/chest/settle/BoxSettleController.h"
#include "rewardgames/spin/rating/CommentController.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr float kLateClaimSeconds = 3;
constexpr int kPropIconSize = 140;
constexpr int kCoinIconSize = 180;
constexpr int kCashIconSize = 230;

std::vector<Balances> ListOf(const std::optional<std::vector<Balances>>& list) {
    return list.value_or(std::vector<Balances>());
}

bool IsMoney(int assetType) {
    return assetType == AssetType::kCash || assetType == AssetType::kCoins;
}

// Text that does not parse as a number is shown as 0.
std::string AmountText(const std::string& total) {
    return StaticCategory::NumberToUnit(ParseDouble(total) ? total : "0", 1);
}

/// Rewards arrive converted for display, but balances do not.
std::string BalanceText(const Balances& balance) {
    if (balance.zichanleixing != AssetType::kCash) return AmountText(balance.total);
    const double shown = Exchange::ToDisplay(ParseDouble(balance.total).value_or(0), AssetType::kCash);
    return AmountText(NumberText(static_cast<float>(shown)));
}

// Either match is enough: a balance whose currency name differs from the reward's still counts
// when the asset types are equal.
bool WasGranted(const Balances& balance, const Adv& adv) {
    return std::ranges::any_of(ListOf(adv.rewards), [&](const Balances& reward) {
        return reward.currency == balance.currency || reward.zichanleixing == balance.zichanleixing;
    });
}

bool GrantsProp(const Adv& adv) {
    return std::ranges::any_of(ListOf(adv.balances), [&](const Balances& balance) {
        return balance.zichanleixing == AssetType::kProp && WasGranted(balance, adv);
    });
}

/// Hands the host a prop, and gives its icon. With `more`, the game's next award is of the same prop.
SpritePtr AwardProp(const IDataSource& dataSource, const Balances& reward, bool more) {
    // With a double on offer `more` is true and the prop stays in place, so that the double can
    // fetch it again; the double's own call then removes it.
    const auto prop = TvPropConfig::Required().GetRandomPropInfo(dataSource.GetGameCode(), /*remove=*/!more);
    if (prop.icon) GameEventManager::Dispatch(eventType::LUCKY_SLOT, {prop.id, reward.total});
    return prop.icon;
}

void Store(const Balances& balance) {
    // Cash goes under the user's own currency, whatever name the balance carries, but that name
    // must still parse or nothing is stored.
    if (const auto currency = ParseEnum<eCurrency>(balance.currency)) {
        const bool cash = balance.zichanleixing == AssetType::kCash;
        LoginUserInfo::SetAccount(cash ? LoginUserInfo::currency() : *currency, balance.total);
    }
    NXDebug::LogFormat("{0}:{1}:{2}", balance.currency, balance.zichanleixing, balance.total);
}

// Balances arrive as new totals and replace the old ones, whereas rewards are increments and are
// added. With a balance of 1050 and a bonus that reports 1100, the balance becomes 1100, not 2150.
// Entries without a counterpart in `adv` are ignored.
void AddBonus(Adv& adv, const DoubledAwardInfo& bonus) {
    for (const Balances& after : ListOf(bonus.balances)) {
        if (!adv.balances) break;
        const auto before = std::ranges::find(*adv.balances, after.currency, &Balances::currency);
        if (before != adv.balances->end()) before->total = after.total;
    }
    if (!adv.rewards) return;
    for (const Balances& extra : ListOf(bonus.rewards)) {
        for (Balances& reward : *adv.rewards) {
            // Both totals must be readable before they are added; otherwise the reward keeps its
            // amount.
            if (reward.currency != extra.currency || !ParseFloat(extra.total) || !ParseFloat(reward.total)) continue;
            reward.total = GameUtils::AddCurrency(extra.total, reward.zichanleixing, reward.total);
        }
    }
}

bool AllowsInterstitial(const Adv& adv) {
    return adv.ads && adv.ads->reality && adv.ads->reality->interstitial == 1;
}

void ShowInterstitial(const DataSourcePtr& dataSource, const DelegatePtr& viewImp) {
    const auto closed = [viewImp] {
        if (viewImp) viewImp->OnInsFinish();
    };
    AdAdapter::ShowInterstitial(dataSource, closed, {});
}

/// The landing has the balances redrawn. A host without the fly-in hears of them at once.
void FlyIn(const Balances& reward) {
    auto* collector = SDKWrapper::RewardCollectMgr::TryInstance();
    if (!collector) return LoginUserInfo::NoticeAccountChange(eCurrency::NONE);
    collector->Play(reward.zichanleixing, {}, nullptr, reward.total);
}

/// Reports how a double went. It is held by value, since the answer may come after the dialog has gone.
struct DoubleReport {
    DataSourcePtr dataSource;
    int level;

    // The level is sent only for a source that has one; otherwise the arguments start empty.
    TrackArgs Level() const { return dataSource->HasLevel() ? TrackArgs{{"level", level}} : TrackArgs(); }

    void Succeeded() const {
        dataSource->Track(dataSource->ui_double_uidisplay, Level());
        dataSource->Track(dataSource->multiple_settle_double_uidisplay);
        dataSource->Track(dataSource->ui_double_complete, Level().Add("result", 1));
    }

    void Failed(const std::string& reason) const {
        dataSource->Track(dataSource->ui_double_complete, Level().Add("result", 0).Add("reason", reason));
    }
};

}  // namespace

void BoxSettleView::Awake() {
    Find("Root")->GetOrAdd<TvViewEnterScale>();
    const Node* opened = Find("Root/opened");
    mIcon = opened->Find("Icon")->GetOrAdd<TvCurrencyIconConfig>();
    mBalance = opened->Find<Text>("Icon/get");
    m_heap = opened->Find("heap");
    tip = opened->Find("tip");
    currencyIcon = tip->Find("icon")->GetOrAdd<TvCurrencyIconConfig>();
    mLeaveBalance = tip->Find<Text>("leave");
    btnDouble = opened->Find("btn_double");
    btnClaim = opened->Find("btn_claim");
    btnClaim2 = opened->Find("btn_close2");
    m_hint = opened->Find("hint");
    m_animationEN = opened->Find("Settlement_EN");
    m_animationID = opened->Find("Settlement_IDN");

    btnDouble->Get<Button>()->onClick.Add(this, &BoxSettleView::Double);
    btnClaim->Get<Button>()->onClick.Add(this, &BoxSettleView::Claim);
    btnClaim2->Get<Button>()->onClick.Add(this, &BoxSettleView::Claim);
}

// The delegate hears of the rewards before anything is drawn. The callbacks from `AddBtnBack` are
// left alone here, so a refill does not lose those of the earlier opener.
void BoxSettleView::Show(const Adv& adv, DataSourcePtr source, DelegatePtr viewImp) {
    mAdv = adv;
    dataSource = std::move(source);
    mViewImp = viewImp;
    mDoubleData.reset();
    m_awardedProp = false;
    // Must come before `OfferDouble`, which binds the timer of the late claim to the gate. An
    // earlier result's timer must not reveal the button for this one.
    m_gate.Reset();
    if (viewImp) viewImp->OnSettleCompleted(ListOf(adv.rewards));

    TvAudio::Ins().Play2DSound(TvAudioRes::GameSettle());
    TvAudio::Ins().PlaySound(TvAudioRes::GameSettleFireWorks());
    const bool english = TvCurrencyConfig::Required().GetCurrencyLocalization().language == "en";
    m_animationEN->SetActive(english);
    m_animationID->SetActive(!english);

    // A refilled dialog may still show the buttons of its last offer, so the plain claim is
    // restored first and the offer is laid over it.
    ShowClaimOnly();
    if (mAdv.doubled > 0 && mAdv.FirstReward()) OfferDouble();
    ShowReward();
}

void BoxSettleView::AddBtnBack(Action ok, Action doubled) {
    sucessBack.Add(std::move(ok));
    doubleBack.Add(std::move(doubled));
}

void BoxSettleView::ShowClaimOnly() {
    btnClaim->SetActive(true);
    btnDouble->SetActive(false);
    btnClaim2->SetActive(false);
    m_hint->SetActive(false);
}

void BoxSettleView::OfferDouble() {
    btnClaim->SetActive(false);
    m_hint->SetActive(true);
    DelayRun(kLateClaimSeconds, m_gate.Bind([this] { ShowLateClaim(); }));
    btnDouble->SetActive(true);
    // `doubled` counts the extra shares, so a value of 1 gives "X2" on the button.
    btnDouble->Child(0)->Get<Text>()->SetText(Translate("CLAIM") + Format(" X{0}", mAdv.doubled + 1));
}

void BoxSettleView::ShowLateClaim() {
    m_hint->SetActive(false);
    btnClaim2->SetActive(true);
}

// Runs on opening and again after a double. The reward alone picks the icon first; a matching
// balance then refines it and fills in the tip, and a prop balance replaces the money picture.
void BoxSettleView::ShowReward() {
    const Balances* reward = mAdv.FirstReward();
    mBalance->SetText(AmountText(reward ? reward->total : ""));
    // Holds when the reply has no balance to go with the reward.
    if (reward && IsMoney(reward->zichanleixing)) ShowCurrency(reward->zichanleixing);

    // Balances that were stored when their reply came are not stored again: a newer answer may have come since.
    for (const Balances& balance : ListOf(mAdv.balances)) {
        if (WasGranted(balance, mAdv)) ShowBalance(balance);
        // After a double these are the totals that `AddBonus` has put in.
        if (!mAdv.stored) Store(balance);
    }
}

void BoxSettleView::ShowBalance(const Balances& balance) {
    if (balance.zichanleixing == AssetType::kProp) return ShowProp();
    if (!IsMoney(balance.zichanleixing)) return;
    mLeaveBalance->SetText(BalanceText(balance));
    tip->SetActive(true);
    ShowCurrency(balance.zichanleixing);
}

void BoxSettleView::ShowCurrency(int assetType) {
    currencyIcon->SetIcon(assetType);
    mIcon->SetIcon(assetType);
    mIcon->FitSize(assetType == AssetType::kCash ? kCashIconSize : kCoinIconSize);
    m_heap->SetActive(true);
    // The heap copies the icon's sprite, so it has to be set after the icon.
    m_heap->Find<Image>("twin")->SetSprite(mIcon->GetSprite());
}

void BoxSettleView::ShowProp() {
    // A double gives more of the prop that is on show.
    if (mDoubleData || m_awardedProp) return;
    tip->SetActive(false);
    m_heap->SetActive(false);
    // A first reward is relied on here: `ShowReward` comes this way only for a balance that
    // `WasGranted` has matched against the rewards.
    const SpritePtr icon = AwardProp(*dataSource, *mAdv.FirstReward(), /*more=*/mAdv.doubled > 0);
    if (!icon) return;
    // Set only when an icon was found, which is also the condition on which `AwardProp` tells the
    // host.
    m_awardedProp = true;
    currencyIcon->SetIcon(icon);
    mIcon->SetIcon(icon);
    mIcon->FitSize(kPropIconSize);
}

// Serves both claim buttons and the end of a successful double. The interstitial is left out once
// the player has watched a video for the double.
void BoxSettleView::Claim() {
    TvAudio::Ins().Play2DSound(TvAudioRes::GameEnsure());
    GiveUpDouble();
    Global::GetController<CommentController>().CheckComment(mAdv, dataSource);
    if (AllowsInterstitial(mAdv) && !m_gate.HasWatched()) ShowInterstitial(dataSource, mViewImp);

    // Copies, since an opener may answer with its next result: the dialog then stays, filled with that one.
    const Adv claimed = mAdv;
    const DataSourcePtr source = dataSource;
    const bool doubled = mDoubleData.has_value();
    // Bound before the callbacks run, so that it belongs to the result being claimed. If a
    // callback refills the dialog, the gate is reset and this close no longer applies.
    const auto close = m_gate.Bind([this] { Close(); });
    // The list is emptied before it is run. An opener that shows its next result from here adds to
    // a fresh list, and its new callback is not swept up in this claim.
    Guard([viewImp = mViewImp, ok = std::exchange(sucessBack, {})] {
        if (viewImp) viewImp->OnDestroy(DismissReason::SettleComplete);
        ok();
    });
    close();

    // From here on only the local copies are read, since the members may by now describe the next
    // result.
    if (!doubled) source->Track(source->settleui_close);
    if (const Balances* reward = claimed.FirstReward()) FlyIn(*reward);
}

/// What was kept ready for a double would go to the game's next play: its placement, and the prop.
void BoxSettleView::GiveUpDouble() {
    dataSource->IsDoubled = false;
    // An example: a prop was shown with `doubled` at 1, so it was left in place for the double. A
    // claim without that double removes it here.
    if (!m_awardedProp || mAdv.doubled <= 0 || m_gate.IsBusy()) return;
    TvPropConfig::Required().GetRandomPropInfo(dataSource->GetGameCode(), /*remove=*/true);
}

void BoxSettleView::Double() {
    if (m_gate.IsBusy()) return;
    TvAudio::Ins().Play2DSound(TvAudioRes::GameEnsure());
    // Set before the gate is entered, as the gate is given this data source. A repeat after a
    // failed request needs no new video and leaves the flag as it is.
    if (!m_gate.HasWatched()) dataSource->IsDoubled = true;

    const DoubleReport report{dataSource, mAdv.level};
    m_gate.Enter(true, dataSource,
                 {.play = [this] { RequestDouble(); },
                  .videoFailed = [report](const std::string& reason) { report.Failed(reason); }});
    // Runs for each accepted press, before it is known whether the video or the request succeeds.
    doubleBack();
    dataSource->Track(dataSource->ui_double_click);
}

// The answer may find the dialog closed or showing another result. What it needs is therefore
// captured now, including whether a prop was granted; only the redraw, the claim and the new offer
// depend on the gate.
void BoxSettleView::RequestDouble() {
    const DoubleReport report{dataSource, mAdv.level};
    const auto succeeded = [report, viewImp = mViewImp, prop = GrantsProp(mAdv),
                            redraw = m_gate.Bind([this](const DoubledAwardInfo& bonus) { OnDoubled(bonus); }),
                            claim = m_gate.Bind([this] { Claim(); })](const DoubledAwardInfo& bonus) {
        // Goes first because it sets `mDoubleData`, which keeps `ShowProp` from awarding again.
        // The extra prop is handed over by the next step alone, even when the dialog has gone.
        redraw(bonus);
        if (prop && bonus.FirstReward()) AwardProp(*report.dataSource, *bonus.FirstReward(), /*more=*/false);
        report.Succeeded();
        if (viewImp) viewImp->OnDoubleCompleted(ListOf(bonus.rewards));
        // Last, so that the delegate hears of the double before `Claim` sends it `OnDestroy`.
        claim();
    };
    // The gate is released so that the double can be pressed again, and the late claim appears at
    // once, even if its three seconds are not yet up.
    const auto offerAgain = m_gate.Bind([this] {
        m_gate.Release();
        ShowLateClaim();
    });
    const auto failed = [report, offerAgain](const std::string& reason) {
        offerAgain();
        PhoneInfoWrapper::ShowCenterToast(platform::Translate(ChestRules::kNetworkToast), ChestRules::kToastSeconds);
        report.Failed(reason);
    };
    Global::GetController<BoxSettleController>().sendGetDoubleData(succeeded, failed);
}

void BoxSettleView::OnDoubled(const DoubledAwardInfo& bonus) {
    // Holds a value after every successful double, even one without a reward, since `Claim` and
    // `ShowProp` test only whether it is there.
    mDoubleData = bonus.FirstReward() ? *bonus.FirstReward() : Balances();
    AddBonus(mAdv, bonus);
    ShowClaimOnly();
    ShowReward();
}

}  // namespace Torvane::SDK

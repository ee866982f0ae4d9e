/*
 * Draws the calendar and passes its clicks to the controller. ShowBox fills the day items, keeps
 * the offer that a claim will need and, once all days are claimed, tells the completion listeners.
 * The controller calls it again after a claim, so each drawing has to undo what the last one left
 * on the items.
 */
#include "rewardgames/spin/signin/GameSignInView.h"

#include "core/server/Awards.h"
#include "frame/animation/Entrance.h"
#include "frame/audio/TvAudio.h"
#include "frame/audio/TvAudioRes.h"
#include "frame/currency/TvCurrencyIconConfig.h"
#include "frame/log/TvDebug.h"
#include "frame/view/Global.h"
#include "platform/graphics/Text.h"
#include "platform/text/Numbers.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "rewardgames/spin/signin/GameSignInController.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr float kGlowTurnSeconds = 3;

enum class DayState { Claimed, Due, Ahead };

GameSignInController& Controller() {
    return Global::GetController<GameSignInController>();
}

void ShowState(Node& item, DayState state) {
    item.Find("lutip")->SetActive(state == DayState::Claimed);
    item.Find("rim")->SetActive(state == DayState::Due);

    Node* light = item.Find("light");
    // The glow of a due day turns endlessly. It is ended and set upright before each state, or it
    // would turn on after the day is claimed.
    KillTweens(light);
    light->SetActive(state == DayState::Due);
    light->SetAngle(0);
    if (state == DayState::Due) RotateTo(light, 360, kGlowTurnSeconds).Eased(Ease::Linear).Looped(kEndless);
}

void ShowAward(Node& item, Balances award) {
    // Works on the by-value copy, so the amounts in the CheckInfo stay unconverted.
    LocalizeCash(award);
    item.Find<Text>("cash")->SetText(FixedText(Widen(ParseFloat(award.total).value_or(0)), 1));
    // The last day shows its chest instead.
    if (auto* icon = item.TryFind<TvCurrencyIconConfig>("icon")) icon->SetIcon(award.zichanleixing);
}

}  // namespace

void GameSignInView::Awake() {
    Find("Root")->GetOrAdd<TvViewEnterScale>();
    days = Find("Root/days");
    btnGet = Find("Root/getBtn");
    doubleBtn = Find("Root/doubleBtn");
    m_doneTip = Find("Root/doneTip");

    btnGet->Get<Button>()->onClick.Add(this, [this] { OnClaimClick(false); });
    doubleBtn->Get<Button>()->onClick.Add(this, [this] { OnClaimClick(true); });
    Find<Button>("Root/btnClose")->onClick.Add(this, &GameSignInView::OnCloseClick);

    for (int i = 0; i < days->ChildCount(); ++i) {
        days->Child(i)->Find<Text>("label")->SetText(Format(Translate("signin_day"), i + 1));
    }
}

void GameSignInView::ShowBox(DataSourcePtr dataSource, bool check, const CheckInfo& checkInfo, DelegatePtr viewImp) {
    const int today = checkInfo.today;
    // Replaced at each drawing, so a click claims the day that was drawn last.
    m_offer = {today, std::move(dataSource), std::move(viewImp)};
    TvDebug::LogFormat("today = {0} check = {1}", ColorType::Sigin, today, check);

    for (int day = 1; day <= days->ChildCount(); ++day) {
        Node& item = *days->Child(day - 1);
        // Compares the signed day with the unsigned size without converting either. With 5 awards
        // and 7 items, days 6 and 7 show "+0" and look claimed.
        if (std::cmp_greater(day, checkInfo.awards.size())) {
            item.Find<Text>("cash")->SetText("+0");
            ShowState(item, DayState::Claimed);
            continue;
        }
        ShowAward(item, checkInfo.awards[day - 1]);
        // With today 3 and unclaimed, days 1 and 2 are claimed, 3 is due and the rest lie ahead.
        // With `check` set, 3 is claimed too and no day is due.
        const bool claimed = day < today || (day == today && check);
        ShowState(item, claimed ? DayState::Claimed : day == today ? DayState::Due : DayState::Ahead);
    }

    const bool allClaimed = check && today >= kSignInDays;
    btnGet->SetActive(!check);
    doubleBtn->SetActive(!check);
    m_doneTip->SetActive(check);
    m_doneTip->Get<Text>()->SetText(Translate(allClaimed ? "signin_all_done" : "signin_tomorrow"));
    if (!allClaimed) return;
    // Stored before the listeners run, so one that asks for the count hears 7.
    GameSignInModel::SetSignDays(kSignInDays);
    Controller().SignInComplete(true);
}

void GameSignInView::OnClaimClick(bool byVideo) {
    TvAudio::Ins().Play2DSound(TvAudioRes::GameEnsure());
    // Passes a copy, because a claim can lead back to ShowBox, which overwrites `m_offer` while
    // Claim still refers to its argument.
    Controller().Claim(SignInOffer(m_offer), byVideo);
}

void GameSignInView::OnCloseClick() {
    TvAudio::Ins().Play2DSound(TvAudioRes::GameCancel());
    Close();
    // Empty until the first ShowBox.
    if (m_offer.viewImp) m_offer.viewImp->OnDestroy(DismissReason::UserClose);
}

}  // namespace Torvane::SDK

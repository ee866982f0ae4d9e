/*
 * Runs the sign-in calendar from opening to claim. Show takes the held begin block or fetches one,
 * and Open draws it. A claim of an ordinary day goes through OpenBox to SendEndGame, and
 * ShowResult then redraws the calendar, opens the settle screen and closes the view; the video
 * route credits the reward once more in between. The last day goes to the chest game, which comes
 * back through Reflesh. `m_step` keeps claims from overlapping, and the model holds the latest
 * block for later openings.
 */
#include "rewardgames/spin/signin/GameSignInController.h"

#include <fmt/core.h>

#include "core/ads/AdAdapter.h"
#include "core/server/ServerNet.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/currency/Exchange.h"
#include "frame/events/GameEventManager.h"
#include "frame/log/TvDebug.h"
#include "frame/view/Global.h"
#include "frame/view/VPath.h"
#include "game/adapter/SDKAdapter.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Numbers.h"
#include "rewardgames/chest/box/BoxGameController.h"
#include "rewardgames/chest/common/ChestRules.h"
#include "rewardgames/chest/settle/BoxSettleController.h"
#include "rewardgames/spin/common/Toasts.h"
#include "rewardgames/spin/common/WrapOpener.h"

namespace Torvane::SDK {

using namespace platform;
using SDKWrapper::SDKAdapter;

namespace {

constexpr char kSignDaysKey[] = "HAS_SIGN_DAYS";
constexpr char kDoublePlacement[] = "signIn_double";
/// As fine as the server's ledger.
constexpr int kBalanceDecimals = 6;

std::string GameCode() {
    return NameOf(eGameCode::checkin);
}

// Text that can't be read and a payload without `checkin` both give an empty result, which callers
// treat as having no calendar.
std::optional<CheckInfo> CalendarOf(const Adv& block) {
    return FromServerText<SignIn>(block.extensions.Text(), "The sign-in days").value_or(SignIn()).checkin;
}

// Day 3 with "double" gives "Checkin_3day_double".
std::string DayEvent(int day, std::string_view moment) {
    return fmt::format("Checkin_{}day_{}", day, moment);
}

void NameDoubleEvents(IDataSource& dataSource, int day) {
    dataSource.ui_double_click = DayEvent(day, "double");
    dataSource.ui_double_complete = DayEvent(day, "double_adcomplete");
}

void ShowLoading(bool shown) {
    GameEventManager::Dispatch(eventType::ShowLoading, {shown});
}

void ReportFailedClaim(int day, const std::string& reason) {
    AppsFlyerEventTracker::Track(DayEvent(day, "request_failed"), {{"reason", reason}});
    ToastTryLater();
}

/// A reward of an end call is converted for display; the account is not.
float InServerUnits(const Balances& reward) {
    // An unreadable amount counts as 0, which makes CreditAgain skip the second credit.
    return static_cast<float>(Exchange::ToAccount(ParseDouble(reward.total).value_or(0), reward.zichanleixing));
}

/// The block as it is once its first reward has been credited a second time.
Adv Doubled(Adv block, float extra) {
    // Needs a first reward. CreditAgain keeps to this, as `extra` is above 0 only when there is
    // one.
    Balances& reward = block.rewards->front();
    reward.total = NumberText(2 * Widen(ParseFloat(reward.total).value_or(0)));
    if (!block.balances) return block;
    for (Balances& balance : *block.balances) {
        const std::optional<double> before = ParseDouble(balance.total);
        // Balances of another asset type, or with an unreadable total, stay as they are.
        if (!before || balance.zichanleixing != reward.zichanleixing) continue;
        // Only `extra` is added, in the account's units: 10 with an extra of 0.5 becomes 10.5. The
        // reward above is doubled in its display units instead.
        balance.total = TrimmedText(*before + Widen(extra), kBalanceDecimals);
    }
    return block;
}

}  // namespace

int GameSignInModel::SignDays() {
    return ThePrefs().GetInt(kSignDaysKey, 0);
}

void GameSignInModel::SetSignDays(int days) {
    ThePrefs().SetInt(kSignDaysKey, days);
}

GameSignInController::GameSignInController()
    : LayeredController(VPath::GameSignInPath, ViewLayer::Middle), m_model(SetModel<GameSignInModel>()) {}

// Opening. The controller lives as long as the run, and so as long as any reply or ad.

void GameSignInController::Show(eGameCode, DelegatePtr viewImp) {
    // An opener that passes no delegate gets a plain one, so the steps that follow can call it
    // without a null check.
    mViewImp = viewImp ? std::move(viewImp) : std::make_shared<ViewDelegare>();
    // The opener is captured by itself, because another Show may replace `mViewImp` before the
    // reply arrives.
    SendGetBeginData([this, opener = mViewImp](const Adv* data) { Open(data, opener); });
}

void GameSignInController::SendGetBeginData(std::function<void(const Adv*)> act) {
    // A held block without a readable calendar is not reused, since the reply below is stored
    // before its calendar is checked.
    if (m_model.beginData && CalendarOf(*m_model.beginData)) return Call(act, &*m_model.beginData);

    const auto onReply = [this, act = std::move(act)](const ExcitationRewardRes& reply) {
        const Adv* block = reply.GetAdv();
        if (block) m_model.beginData = *block;
        Call(act, block);
        AppsFlyerEventTracker::Track(block ? eventGameTrack::Checkin_beginsucceed
                                           : eventGameTrack::Checkin_beginfailed);
    };
    ServerNet::BeginGame(GameCode(), onReply, /*showloading=*/false);
}

void GameSignInController::Open(const Adv* data, const DelegatePtr& viewImp) {
    const std::optional<CheckInfo> calendar = data ? CalendarOf(*data) : std::nullopt;
    if (!calendar) {
        ToastTryLater();
        AppsFlyerEventTracker::Track(eventGameTrack::Checkin_beginfailed, {{"reason", "网络错误"}});
        return viewImp->OnFailed(ResultType::NetError);
    }
    AppsFlyerEventTracker::Track(eventGameTrack::Checkin_beginsucceed);
    TvDebug::Log("GameSignInController->请求当前签到信息" + data->extensions.Text(), ColorType::Sigin);
    if (!ActiveWindow()) return viewImp->OnFailed(ResultType::Unknown);

    const bool check = calendar->check == 1;
    m_model.SignToday = check;
    // The count covers claimed days only: today 4 stores 4 when claimed and 3 when not. The max
    // keeps an unclaimed today of 0 from storing -1.
    GameSignInModel::SetSignDays(check ? calendar->today : std::max(calendar->today, 1) - 1);

    const DataSourcePtr dataSource = ChestRules::MakeDataSource(GameCode(), "checkin");
    mView->ShowBox(dataSource, check, *calendar, WrapOpener(viewImp));
    AdAdapter::ShowBanner(dataSource);
    viewImp->OnShow();
}

// Today's state.

void GameSignInController::RegeistSignInComplete(CompleteHandler action) {
    if (HasSignDays() >= kSignInDays) return action(true);
    signincomplete.Add(std::move(action));
    ServerNet::BeginGame(GameCode(), Bind(&GameSignInController::OnStateFetched), /*showloading=*/false);
}

void GameSignInController::OnStateFetched(const ExcitationRewardRes& reply) {
    const Adv* block = reply.GetAdv();
    const std::optional<CheckInfo> calendar = block ? CalendarOf(*block) : std::nullopt;
    if (!calendar) {
        if (const DelegatePtr opener = mViewImp) opener->OnFailed(ResultType::NetError);
        // `SignToday` keeps its value here, so a failed reply doesn't make the day look due.
        return SignInComplete(false);
    }
    m_model.beginData = *block;
    m_model.SignToday = calendar->check == 1;
    // Reaching day 7 is not enough: with today 7 and check 0 the listeners hear false.
    SignInComplete(calendar->today == kSignInDays && m_model.SignToday);
}

// Claiming.

void GameSignInController::Claim(const SignInOffer& offer, bool byVideo) {
    if (m_step != Step::Idle) return;
    AppsFlyerEventTracker::Track(eventGameTrack::Checkin_checkinUser);
    AppsFlyerEventTracker::Track(DayEvent(offer.today, "request"));

    // Tested before `byVideo`, so both buttons lead to the chest on the last day. `m_step` stays
    // Idle, as the chest game takes the claim over.
    if (offer.today == kSignInDays) return OpenChest(offer);
    if (byVideo) return WatchVideo(offer);
    ClaimOnce(offer);
}

void GameSignInController::ClaimOnce(const SignInOffer& offer) {
    ShowLoading(true);
    const auto claimed = [this, offer](const Adv& block) {
        m_step = Step::Idle;
        ShowLoading(false);
        TvDebug::Log(block.extensions.Text(), ColorType::Sigin);
        ShowResult(offer, block);
    };
    // Set before the call, because the callbacks put the step back to Idle. Set afterwards, it
    // would overwrite that if a reply came at once, and block later claims.
    m_step = Step::Claiming;
    OpenBox(claimed, offer.today);
}

void GameSignInController::WatchVideo(const SignInOffer& offer) {
    const auto unpaid = [this](auto&&...) {
        // Only a step that is still Watching is ended. If the video has already paid, the step is
        // Claiming and must stay so until the reply.
        if (m_step == Step::Watching) m_step = Step::Idle;
    };
    m_step = Step::Watching;
    SDKAdapter::ShowVideo(
        kDoublePlacement, {}, unpaid, [this, offer] { ClaimTwice(offer); }, unpaid);
}

void GameSignInController::ClaimTwice(const SignInOffer& offer) {
    // A video that was closed early may still pay, after the day has been claimed without it.
    if (m_step == Step::Claiming || (m_step == Step::Idle && m_model.SignToday)) return;
    ShowLoading(true);
    m_step = Step::Claiming;
    OpenBox([this, offer](const Adv& block) { CreditAgain(offer, block); }, offer.today);
}

// The end call has settled the reward once; this credits the same amount again and shows the
// doubled result. The callback copies the offer and the block, since it may run after the reply
// that they came from is gone.
void GameSignInController::CreditAgain(const SignInOffer& offer, const Adv& block) {
    const Balances* reward = block.FirstReward();
    const float extra = reward ? InServerUnits(*reward) : 0;
    const auto credited = [this, offer, block, extra](bool succeeded) {
        m_step = Step::Idle;
        if (succeeded) {
            ShowResult(offer, extra > 0 ? Doubled(block, extra) : block);
        } else {
            // The day is claimed even though the second credit failed. The calendar is redrawn to
            // show that, but there is no settle screen and the view stays open.
            Redraw(offer, block);
            ReportFailedClaim(offer.today, "");
        }
        ShowLoading(false);
    };
    // Written as a negation so that NaN is caught along with zero and negative amounts. With
    // nothing more to credit, the claim counts as a success and the block is shown undoubled.
    if (!(extra > 0)) return credited(true);
    SDKAdapter::Increase(reward->currency, extra, credited, /*showLoading=*/false);
}

void GameSignInController::OpenBox(std::function<void(const Adv&)> act, int today) {
    const auto claimed = [this, act = std::move(act), today](const ExcitationRewardData& data) {
        AppsFlyerEventTracker::Track(DayEvent(today, "request_suc"));
        // `SignToday` and the count change only after `act` returns, so `act` has to take today's
        // state from the block.
        Call(act, *data.adv);
        m_model.SignToday = true;
        // Open stored 3 for an unclaimed day 4, and the claim makes it 4. The sum is formed as a
        // double, so the addition itself can't overflow an int.
        GameSignInModel::SetSignDays(TruncateToInt(HasSignDays() + 1.0));
    };
    const auto failed = [this, today](const MsgAckRoot& reply) {
        // Back to Idle, so that the player can try the same day again.
        m_step = Step::Idle;
        ReportFailedClaim(today, reply.msg);
        ShowLoading(false);
    };
    SendEndGame(claimed, failed);
}

void GameSignInController::SendEndGame(std::function<void(const ExcitationRewardData&)> act,
                                       std::function<void(const MsgAckRoot&)> faildBack) {
    const auto onReply = [this, act = std::move(act), failed = std::move(faildBack)](const ExcitationRewardRes& reply) {
        // A reply without a block counts as a failure, whatever else it carries.
        if (!reply.GetAdv()) return Call(failed, reply);
        // Stored before `act` runs, so the next opening shows the claimed day without another
        // begin call.
        m_model.beginData = *reply.GetAdv();
        Call(act, *reply.data);
        // Runs after `act`, by which time OpenBox has set `SignToday`; listeners that ask for it
        // hear true.
        Todayfinish();
    };
    ServerNet::EndGame(GameCode(), onReply, /*showloading=*/false, /*notification=*/false);
}

int GameSignInController::Redraw(const SignInOffer& offer, const Adv& block) {
    const std::optional<CheckInfo> calendar = CalendarOf(block);
    // Without a calendar the view is left alone and the day of the offer stands.
    if (!calendar) return offer.today;
    if (mView) mView->ShowBox(offer.dataSource, calendar->check == 1, *calendar, offer.viewImp);
    return calendar->today;
}

void GameSignInController::ShowResult(const SignInOffer& offer, const Adv& block) {
    // Redraw runs first, as an argument, so the events are named after the day that the new
    // calendar shows, which may differ from the offer's.
    NameDoubleEvents(*offer.dataSource, Redraw(offer, block));
    Global::GetController<BoxSettleController>().Show(offer.dataSource, block, offer.viewImp);
    if (mView) mView->OnCloseClick();
}

// The last day.

void GameSignInController::OpenChest(const SignInOffer& offer) const {
    // The data source is shared, not copied, so the chest game receives the event names written
    // here.
    IDataSource& source = *offer.dataSource;
    source.request = DayEvent(kSignInDays, "request");
    source.request_suc = DayEvent(kSignInDays, "request_suc");
    source.request_failed = DayEvent(kSignInDays, "request_failed");
    NameDoubleEvents(source, kSignInDays);
    Global::GetController<BoxGameController>().Show(offer.dataSource, m_model.beginData, offer.viewImp, "");
}

void GameSignInController::Reflesh(const DataSourcePtr& dataSource, const Adv& data) {
    // First: the redraw runs the completion listeners, which would reopen a calendar that looks unclaimed.
    m_model.beginData = data;
    m_model.SignToday = true;
    GameSignInModel::SetSignDays(kSignInDays);
    // When `data` gives today 7 and check 1, ShowBox announces the completion.
    Redraw({kSignInDays, dataSource, mViewImp}, data);
}

}  // namespace Torvane::SDK

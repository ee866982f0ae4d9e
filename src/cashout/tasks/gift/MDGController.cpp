/*
 * Runs the multi-day gift from the gate to the payout. Behind the gate, each step starts the next
 * only on success: task list, grading record, withdrawal history, and then the initialisation that
 * lets progress count. Server time drives the clock, which grows the bonus pool, starts new days
 * and finally ends the program. After the end a core user is led to the withdrawal, while another
 * player spins the wheel and claims the grading award. The model's state decides which window an
 * opening shows.
 */
#include "cashout/tasks/gift/MDGController.h"

#include <limits>

#include "cashout/tasks/common/TaskFeeds.h"
#include "cashout/tasks/gift/MDGMainTaskController.h"
#include "cashout/tasks/gift/MDGPrizeWheelController.h"
#include "cashout/tasks/gift/MDGSecondController.h"
#include "cashout/tasks/gift/MDGStartTaskController.h"
#include "cashout/tasks/gift/MDGTime.h"
#include "cashout/tasks/gift/MDGWithdrawTipsController.h"
#include "cashout/withdraw/WithdrawType.h"
#include "core/datasource/BIDataSource.h"
#include "core/device/PhoneInfoWrapper.h"
#include "core/login/LoginUserInfo.h"
#include "core/login/SaveKey.h"
#include "core/server/AccountRecords.h"
#include "core/server/ServerNet.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/events/GameEventManager.h"
#include "frame/settings/SDKConfigSetting.h"
#include "frame/view/Global.h"
#include "platform/runtime/Runtime.h"
#include "rewardgames/chest/settle/BoxSettleController.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

// `tiers` is a function, so the gate reads the limits at the time of each check.
constexpr TaskProgram::Rules kRules{.setting = &SDKConfigSetting::threeDay,
                                    .finishKey = SaveKey::MDGFinish,
                                    .entrance = TvEntrance::EntranceType::ThreeDayGift,
                                    .tiers = &LoginUserInfo::smallWithdrawDatas,
                                    .withdrawType = WithdrawWay::Fixed,
                                    .bannerId = "3day_banner",
                                    .logCategory = ColorType::ThreeDays,
                                    .whenUnwanted = "MDGController->MDG:自动弹出条件不足",
                                    .whenFinished = "MDGController->该手机已完成过",
                                    .whenHidden = "MDGController->MDG :强制隐藏",
                                    .whenWithoutTiers = "MDGController->初始化失败，未获取到限额配置"};

// Compared with the model's `RealCash`; reaching it exactly is enough.
constexpr float kCoreUserCash = 1;
/// A second adds at least 1 to the pool, and less than this.
constexpr int kPoolGrowthLimit = 10;
/// Always a slice of the plain award, which is what the server pays.
constexpr int kWinningSlice = 2;
constexpr float kNetworkToastSeconds = 3;

struct TaskEvents {
    const char* id;
    /// For a tap on the task's button; the login has none.
    const char* jump;
    const char* done;
};

constexpr TaskEvents kTaskEvents[] = {
    {MDGTaskConfig::Bubble_ID, "3day_JumpBubbleChest", "3day_QuestBubbleChest"},
    {MDGTaskConfig::Float_ID, "3day_JumpFloatChest", "3day_QuestFloatChest"},
    {MDGTaskConfig::Eliminative_ID, "3day_JumpPassChest", "3day_QuestPassChest"},
    {MDGTaskConfig::Score_ID, "3day_JumpScore", "3day_QuestScore"},
    {MDGTaskConfig::Scratch_ID, "3day_JumpScratcher", "3day_QuestScratcher"},
    {MDGTaskConfig::Slots_ID, "3day_JumpLuckySlot", "3day_LuckySlot"},
    {MDGTaskConfig::Login_ID, nullptr, "3day_QuestDailyLogin"},
};

// `moment` picks the column, `jump` or `done`. An id without a row, or a row with null there,
// sends nothing.
void TrackTask(const std::string& id, const char* TaskEvents::*moment) {
    for (const TaskEvents& events : kTaskEvents) {
        if (id == events.id && events.*moment) AppsFlyerEventTracker::TrackEvent(events.*moment);
    }
}

// Ten slices, all derived from the award. For an amount of 3 they stand for 3, 6, 3, 6, 3, 6, 3,
// 15, 3 and 30 before conversion for display. Index 2, counted from zero, is a plain 3; reordering
// the slices has to keep `kWinningSlice` on a plain one.
std::vector<MDGPrizeWheelItemData> GetPrizeWheelData(float amount) {
    const auto slice = [amount](float multiple, Color color) {
        return MDGPrizeWheelItemData{"X" + NumberText(DisplayedCash(amount * multiple)), color};
    };
    const auto plain = slice(1, {1, 1, 1, 1});
    const auto twice = slice(2, {1, 235.0f / 255, 4.0f / 255, 1});
    return {plain, twice, plain, twice, plain, twice, plain, slice(5, {0, 1, 0, 1}), plain, slice(10, {1, 0, 0, 1})};
}

// The begin and the end request must name the same game, so both take the code from here.
std::string GradingCode() {
    return NameOf(eGameCode::grading__3DayCountdown);
}

MDGMainTaskController& TaskList() {
    return Global::GetController<MDGMainTaskController>();
}

MDGPrizeWheelController& Wheel() {
    return Global::GetController<MDGPrizeWheelController>();
}

MDGWithdrawTipsController& Tips() {
    return Global::GetController<MDGWithdrawTipsController>();
}

}  // namespace

// `InstallModel` runs in the initialiser list, so the base has its state before the body hooks up
// any event.
MDGController::MDGController() : TaskProgram(kRules), m_model(InstallModel<MDGModel>()) {
    m_model.MDGDurationHours = MDGTaskConfig::MDGDurationHours;
    Global::RegistController<MDGPrizeWheelController>();
    Global::RegistController<MDGStartTaskController>();
    Global::RegistController<MDGSecondController>();
    Global::RegistController<MDGMainTaskController>();
    Global::RegistController<MDGWithdrawTipsController>();
    // The windows are registered above, because ticks and task steps fetch them through `Global`.
    PrepareClock();
    GameEventManager::AddEvent(eventType::LoginABServer, {this, &MDGController::LoginABServerSuc});
    RegisterTaskFeeds({this, [this](const std::string& id) { TaskFinish(id); }});
    RegisterPlayAction(MDGTaskConfig::Share_ID, ShareInvitation);
}

// From the gate to the initialisation.

void MDGController::Prepare() {
    if (InitMDGTask()) LoadGrading();
}

bool MDGController::InitMDGTask() {
    const std::vector<std::string> values = StrategyValues(MDGKey);
    if (values.empty()) {
        Log("MDGController->The strategy configuration of the multi-day gift was not received");
        return false;
    }
    // Only the first value is used, even if the strategy carries several.
    const auto tasks = ParseTaskList<MDGTaskData>(values.front());
    if (tasks) TaskList().InitTaskData(*tasks);
    return tasks.has_value();
}

void MDGController::LoadGrading() {
    ServerNet::BeginGame(GradingCode(), Bind(&MDGController::OnGrading), /*showloading=*/false);
}

void MDGController::OnGrading(const ExcitationRewardRes& reply) {
    const Adv* adv = reply.GetAdv();
    // A reply without a block is parsed as empty JSON, so both kinds of failure meet in the check
    // below.
    const auto grading = FromJson<MDGGrading>(adv ? adv->extensions : Json());
    if (!grading) return Log("MDGController->MDG结算信息获取失败！");

    const std::vector<Grading3DayCountdown>& records = grading->grading__3DayCountdown;
    if (records.empty() || records.front().taked != 0) return Log("MDGController->MDG结算信息获取成功，已经结算过！");
    // Kept for the ending: `Award` reads the amount from it, and `ClaimAward` sends its level
    // back.
    m_MDGGrading3DayCountdown = records.front();
    Log("MDGController->MDG结算信息获取成功，未结算过！");
    LoadWithdrawData();
}

void MDGController::LoadWithdrawData() {
    FetchHistory(Bind([this](const WithdrawRecordResponse& reply) {
        if (reply.code != 0) return Log("MDGController->MDG提现信息获取失败");
        // Either sign of an earlier withdrawal stops the program here; a reply without data counts
        // as none.
        if (reply.data && (reply.data->total > 0 || !reply.data->list.empty())) {
            return Log("MDGController->MDG提现信息获取成功，已经提现过了");
        }
        Log("MDGController->MDG提现信息获取成功，未提现");
        Initialize();
    }));
}

void MDGController::Initialize() {
    m_model.isInit = true;
    // Both flags are set before the listeners are told, so that they do not hold back a step
    // reported from within a listener.
    m_CanDoTask = true;
    m_MDGStateCallback(true);

    // On another day the next tick counts these, after it has reset the tasks.
    const std::optional<DateTime> last = m_model.CurDateTime();
    // Without a stored time there is no day to compare, and the steps below are tried at once.
    // Before the claim `CanDoTask` drops them anyway.
    if (last && last->Day() != MDGTime::Inst().CurTime().Day()) return;
    TaskFinish(MDGTaskConfig::Login_ID);
    CountActiveDays();
}

// The windows.

void MDGController::Show(const DelegatePtr& viewImp) {
    mViewImp = viewImp;
    if (!LoginUserInfo::IsSignedIn()) {
        Log("MDGController->MDG礼包展示失败，SDK未初始化");
        return ReportFailed(viewImp, ResultType::NotInitialized);
    }
    if (!m_model.isInit) return AskToOpen();
    if (m_model.TaskFinshed()) {
        Log("MDGController->MDG礼包展示失败，该用户完成过MDG了");
        return ReportFailed(viewImp, ResultType::MaxLimit);
    }

    if (!m_model.IsStart()) {
        Global::GetController<MDGStartTaskController>().Show(viewImp);
    } else if (m_model.HasRunOut()) {
        // Leaves early, so the result windows neither set `m_isOpened` nor go through
        // `ReportShown`.
        return ShowResult();
    } else if (m_isOpened) {
        TaskList().Show(viewImp);
    } else {
        Global::GetController<MDGSecondController>().Show(viewImp);
    }
    m_isOpened = true;
    if (viewImp) ReportShown(viewImp);
}

void MDGController::Close() {
    Wheel().Close();
    CloseTaskWindows();
    Tips().Close();
}

void MDGController::CloseTaskWindows() {
    Global::GetController<MDGStartTaskController>().Close();
    Global::GetController<MDGSecondController>().Close();
    TaskList().Close();
}

// The start must be in the model by the time this is called, or `CanDoTask` drops both steps.
void MDGController::MDGClaim() {
    TaskFinish(MDGTaskConfig::Login_ID);
    AppsFlyerEventTracker::TrackEvent("3day_NumActiveUser");
    CountActiveDays();
    ReportClosed(mViewImp, DismissReason::UserClose);
}

// The tasks.

void MDGController::TaskTurn(const std::string& taskId, bool open) {
    TaskList().SetTaskState(TaskIds::Normalize(taskId), open);
}

void MDGController::RegisterPlayAction(const std::string& taskId, Action act) {
    MDGTaskModel::Inst().RegisterPlayAction(TaskIds::Normalize(taskId), std::move(act));
}

void MDGController::UpdateProgress(const std::string& taskId, int value) {
    TaskFinish(TaskIds::Normalize(taskId), value);
}

// `m_MDGTimeEnd` covers an end reached in this run, and `HasRunOut` one that the model already
// knows of.
bool MDGController::CanDoTask() const {
    return LoginUserInfo::IsSignedIn() && m_CanDoTask && !m_model.TaskFinshed() && !m_MDGTimeEnd && m_model.IsStart() &&
           m_model.isInit && !m_model.HasRunOut();
}

void MDGController::TaskFinish(const std::string& id, const FlagCallback& callback) {
    // Decided once, before the callback, so the answer that the caller hears is also the one acted
    // on.
    const bool counts = CanDoTask();
    Call(callback, counts);
    if (counts) TaskList().TaskFinish(id);
}

void MDGController::TaskFinish(const std::string& id, int value, const FlagCallback& callback) {
    const bool counts = CanDoTask();
    Call(callback, counts);
    if (counts) TaskList().TaskFinish(id, value);
}

void MDGController::CountActiveDays() {
    if (const std::optional<int> days = ActiveDays()) TaskFinish(MDGTaskConfig::Activity_ID, *days);
}

void MDGController::TaskBtnOnClick(const std::string& id) {
    // Closes the windows first, so the host's action starts with none of them open.
    Close();
    TrackTask(id, &TaskEvents::jump);
    MDGTaskModel::Inst().PlayActionBack(id);
}

void MDGController::TaskDoneCallback(const std::string& id) {
    TrackTask(id, &TaskEvents::done);
}

// The clock.

void MDGController::PrepareClock() {
    // A finished or expired program hooks up no clock, so its pool and days stand still for the
    // run.
    if (m_model.TaskFinshed() || m_model.HasRunOut()) return;
    GameEventManager::AddEvent(eventType::ServerTime, {&MDGTime::Inst(), &MDGTime::ServerTimeCallback});
    MDGTime::Inst().AddTimeListener({this, &MDGController::TimeCallback});
}

void MDGController::TimeCallback(DateTime current) {
    if (!LoginUserInfo::IsSignedIn() || !m_CanDoTask || m_MDGTimeEnd) return;
    const std::optional<DateTime> start = m_model.StartDateTime();
    const std::optional<DateTime> end = m_model.EndDateTime();
    // Before the claim there is no start or end; each tick then counts as one second for the pool
    // and nothing else happens.
    if (!start || !end) return GrowPool(1);
    UpdateSeconds(current, *start, *end);
}

// The stored time is read first and replaced only near the end, because the day change and the
// pool both need the gap between the two. On a first tick without a stored time the gap is zero.
void MDGController::UpdateSeconds(DateTime current, DateTime start, DateTime end) {
    const DateTime last = m_model.CurDateTime().value_or(current);
    // A day change is skipped once the end is reached, so the last tick does not reset the tasks.
    if (last.Day() != current.Day() && end > current) NextDay();
    m_TimeListener(current, start, end);
    // The gap includes time in which the program was not running. Fractions are cut off: 2.9
    // seconds count as 2, and 0.9 as none.
    GrowPool(TruncateToInt64(current.SecondsSince(last)));
    // Zero or negative on the tick that ends the program: two seconds past the end gives -2.
    TaskList().SetTimeSpan(end.SecondsSince(current));
    m_model.SetCurDateTime(current);
    if (current < end) return;

    MDGTime::Inst().Close();
    MDGEnd();
}

// One random rate is drawn per call, not per second. With a pool of 500, a gap of 100 seconds and
// a draw of 7, the pool becomes 1200. The sum is made in 64 bits and then held between 0 and the
// largest int, so a long gap cannot overflow it and a clock that went back cannot make it
// negative.
void MDGController::GrowPool(std::int64_t seconds) {
    const std::int64_t grown = m_model.Bonus() + seconds * TheRandom().Below(1, kPoolGrowthLimit);
    const int pool = static_cast<int>(std::clamp<std::int64_t>(grown, 0, std::numeric_limits<int>::max()));
    m_model.SetBonus(pool);
    Global::GetController<MDGStartTaskController>().SetBonus(pool);
    Global::GetController<MDGSecondController>().SetBonus(pool);
    TaskList().SetBonus(pool);
}

void MDGController::NextDay() {
    // The reset comes first, so that the new day's login is counted on the fresh tasks.
    TaskList().RefreshTask();
    TaskFinish(MDGTaskConfig::Login_ID);
    CountActiveDays();
}

// The ending.

void MDGController::MDGEnd() {
    // Set before any window changes, as it stops both further ticks and further progress.
    m_MDGTimeEnd = true;
    CloseTaskWindows();
    ShowPrizeWheel();
}

bool MDGController::IsCoreUser() const {
    return m_model.RealCash() >= kCoreUserCash;
}

// Null without a grading record or when the record has no award. The pointer leads into the stored
// record, so it must not be kept across a new grading reply.
const Grading3DayCountdownAward* MDGController::Award() const {
    return m_MDGGrading3DayCountdown && m_MDGGrading3DayCountdown->award ? &*m_MDGGrading3DayCountdown->award : nullptr;
}

void MDGController::ShowResult() {
    if (IsCoreUser()) return Tips().Show(/*isWithdraw=*/true);
    // A wheel that has stopped is not spun again. If the award was still unclaimed then, this
    // opening claims it directly.
    if (!m_model.IsPrizeWheel()) return ShowPrizeWheel();
    ClaimAward(ClaimSource::Opening);
}

void MDGController::ShowPrizeWheel() {
    if (IsCoreUser() || !Award()) return;
    // Copied, since the callback runs only when the wheel has stopped.
    const float amount = Award()->amount;
    Wheel().Show(GetPrizeWheelData(amount), kWinningSlice, Bind([this, amount] { OnWheelStopped(amount); }));
}

void MDGController::OnWheelStopped(float amount) {
    // Recorded before the tips appear, so a player who leaves without claiming is led to the
    // claim, not to a second spin, at the next opening.
    m_model.SetIsPrizeWheel(true);
    AppsFlyerEventTracker::TrackEvent("3day_NumEdgeUser");
    Tips().Show(/*isWithdraw=*/false);
    Tips().SetAmout(amount);
    Wheel().Close();
    Tips().AddDefultCoreClaimEvent({this, &MDGController::ClaimFromTips});
}

void MDGController::ClaimFromTips() {
    // An opening may have claimed the award while the tips were up.
    if (m_model.TaskFinshed()) return Tips().Close();
    ClaimAward(ClaimSource::Tips);
}

void MDGController::ClaimAward(ClaimSource source) {
    // The order matters: without an award the flag stays untouched. With one, the first call sets
    // it, and later calls return until `OnAward` clears it, so only one request is under way at a
    // time.
    if (!Award() || std::exchange(m_claiming, true)) return;
    const auto onReply = Bind([this, source](const ExcitationRewardRes& reply) { OnAward(reply, source); });
    ServerNet::EndGame(GradingCode(), m_MDGGrading3DayCountdown->level, onReply, /*showloading=*/true);
}

void MDGController::OnAward(const ExcitationRewardRes& reply, ClaimSource source) {
    // Cleared on failure too, so that the player can try again.
    m_claiming = false;
    const Adv* adv = reply.GetAdv();
    if (!adv) {
        PhoneInfoWrapper::Toast(Translate("Network error,please try again later."), kNetworkToastSeconds);
        // The program is not marked as finished on this path, and the award stays claimable.
        Tips().AllowLeaving();
        if (source == ClaimSource::Opening) Wheel().Close();
        return;
    }
    Global::GetController<BoxSettleController>().Show(std::make_shared<BIDataSource>(GradingCode()), *adv, mViewImp);
    if (source == ClaimSource::Tips) Tips().Close();
    // Marked before the listeners run, so that they already find the program finished and a late
    // claim from the tips only closes them.
    m_model.SetTaskFinshed(true);
    MDGDoneCallback();
}

void MDGController::MDGDoneCallback() {
    m_MDGDoneCallback();
    // The gate reads this key, so later sign-ins on this device stop there.
    StoreFinished();
}

}  // namespace Torvane::SDK

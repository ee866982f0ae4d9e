/*
 * Takes the novice program from the sign-in to the cash-out and picks the window that fits its
 * state. Prepare loads the tasks, then asks for the withdrawal history, and an empty history leads
 * to Initialize. From then on progress goes to the model first and to the task list after it,
 * which redraws the row and checks whether the tasks are done. The state is kept in the model, so
 * Show can be called at any time and either opens a window, asks to open or reports a refusal.
 */
#include "cashout/tasks/novice/NWDController.h"

#include "cashout/tasks/common/TaskFeeds.h"
#include "cashout/tasks/novice/NWDMainTaskController.h"
#include "cashout/tasks/novice/NWDStartController.h"
#include "cashout/tasks/novice/NWDTipsController.h"
#include "cashout/withdraw/WithdrawType.h"
#include "core/login/LoginUserInfo.h"
#include "core/login/SaveKey.h"
#include "core/server/AccountRecords.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/delegate/ViewImp.h"
#include "frame/events/GameEventManager.h"
#include "frame/settings/SDKConfigSetting.h"
#include "frame/view/Global.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr TaskProgram::Rules kRules{.setting = &SDKConfigSetting::novice,
                                    .finishKey = SaveKey::NoviceFinish,
                                    .entrance = TvEntrance::EntranceType::NoviceWithdraw,
                                    .tiers = &LoginUserInfo::noviceWithdrawDatas,
                                    .withdrawType = WithdrawWay::Novice,
                                    .bannerId = "littlecashout_banner",
                                    .logCategory = ColorType::Novice,
                                    .whenUnwanted = "NWDController->NWD :自动弹出条件不足",
                                    .whenFinished = "NWDController->该手机已完成过",
                                    .whenHidden = "NWDController->NWD :强制隐藏",
                                    .whenWithoutTiers = "NWDController->新人提现 初始化失败，未获取到限额配置"};

NWDMainTaskController& TaskList() {
    return Global::GetController<NWDMainTaskController>();
}

NWDStartController& StartWindow() {
    return Global::GetController<NWDStartController>();
}

}  // namespace

// The window controllers are registered here because the functions of this class fetch them from
// Global.
NWDController::NWDController() : TaskProgram(kRules), m_model(InstallModel<NWDModel>()) {
    Global::RegistController<NWDMainTaskController>();
    Global::RegistController<NWDStartController>();
    Global::RegistController<NWDTipsController>();
    GameEventManager::AddEvent(eventType::LoginABServer, {this, &NWDController::LoginABServerSuc});
}

// From the gate to the initialisation.

void NWDController::Prepare() {
    if (InitNWDTask()) LoadWithdrawData();
}

bool NWDController::InitNWDTask() {
    std::vector<std::string> values = StrategyValues(NWDKey);
    // Empty values are skipped, so the first one with content is the task list.
    std::erase(values, "");
    if (values.empty()) {
        Log("NWDController->The strategy configuration of the novice program was not received");
        return false;
    }
    const auto tasks = ParseTaskList<NWDTaskData>(values.front());
    // A list that cannot be parsed leaves the model as it was, and the false result keeps Prepare
    // from asking for the history.
    if (tasks) m_model.InitTask(*tasks);
    return tasks.has_value();
}

void NWDController::LoadWithdrawData() {
    FetchHistory(Bind([this](const WithdrawRecordResponse& reply) {
        // Without an answer it is unknown whether the player has cashed out, so the program stays
        // uninitialised.
        if (reply.code != 0) return Log("NWDController->获取提现记录失败，未提现过了");
        // One record is enough to end the program. A reply without data counts as an empty
        // history.
        if (reply.data && !reply.data->list.empty()) {
            Log("NWDController->获取提现记录成功，已经提现过了");
            m_model.SetState(NWDState::eEnd);
            return DoStateBack(false);
        }
        Log("NWDController->获取提现记录成功，未提现过了");
        Initialize();
    }));
}

void NWDController::Initialize() {
    // The flag has to be set before the rest: while it is unset, TaskFinish drops progress and
    // Show does not open a window. Its old value marks the first run.
    const bool isFirst = !std::exchange(m_model.isInit, true);
    if (m_model.State() == NWDState::eStart) {
        StartWindow().Show(std::make_shared<ViewImp>());
        ShowBanner();
        AppsFlyerEventTracker::Track(eventGameTrack::littlecashout_NumActiveUser);
    } else {
        TaskFinish(NWDModel::Login_ID, 1);
        // The days are a total, not a step: 3 and later 4 should leave the progress at 4, where
        // adding would make 7.
        if (const std::optional<int> days = ActiveDays()) FinishTotal(NWDModel::Activity_ID, *days);
        Show(std::make_shared<ViewImp>());
    }
    // Once is enough, as a second registration would count one event twice.
    if (isFirst) RegisterTaskFeeds({this, [this](const std::string& id) { TaskFinish(id, 1); }});
    RegisterPlayAction(NWDModel::Share_ID, ShareInvitation);
    Log("NWDController->初始化成功");
}

// The windows.

void NWDController::Show(const DelegatePtr& viewImp) {
    // Stored before the checks, so Close reports to this delegate even when the call is refused
    // below.
    mViewImp = viewImp;
    if (!LoginUserInfo::IsSignedIn()) {
        Log("NWDController->新人提现活动展示失败，SDK未初始化");
        return ReportFailed(viewImp, ResultType::NotInitialized);
    }
    if (!IsEntranceOn()) return ReportFailed(viewImp, ResultType::ServerNo);
    if (!m_model.isInit) return AskToOpen();

    switch (m_model.State()) {
        case NWDState::eStart: StartWindow().Show(viewImp); break;
        // Both states use the same list, which offers the withdrawal itself when it is filled with
        // finished tasks.
        case NWDState::eTask:
        case NWDState::eWithdraw: TaskList().Show(viewImp); break;
        case NWDState::eEnd:
            Log("NWDController->新人提现展示失败，该用户完成过了");
            return ReportFailed(viewImp, ResultType::MaxLimit);
        default: return ReportFailed(viewImp, ResultType::ServerNo);
    }
    // Reached just when a window was asked for, since the refusals have returned by now.
    DoStateBack(false);
    AppsFlyerEventTracker::Track(eventGameTrack::littlecashout_getchest);
    ReportShown(viewImp);
}

void NWDController::Close() {
    StartWindow().Close();
    TaskList().Close();
    Global::GetController<NWDTipsController>().Close();
    ReportClosed(mViewImp, DismissReason::DeveloperClose);
}

void NWDController::AddStateListener(Handler<bool> cb) {
    m_StateCallback.Add(std::move(cb));
    // A listener that is added late has missed the opening. Showing the start window again lets it
    // hear false at once, as `cb` is already on the signal.
    if (m_model.isInit && m_model.State() == NWDState::eStart) Show(std::make_shared<ViewImp>());
}

void NWDController::Finish() {
    m_DoneCallback();
    DoStateBack(false);
    StoreFinished();
}

// The tasks.

void NWDController::TaskTurn(const std::string& taskId, bool open) {
    // The model stores normalised ids, so the host's spelling might not be found without this.
    TaskList().SetTaskState(NWDModel::Normalize(taskId), open);
}

void NWDController::RegisterPlayAction(const std::string& taskId, Action act) {
    m_model.RegisterPlayAction(NWDModel::Normalize(taskId), std::move(act));
}

void NWDController::UpdateProgress(const std::string& taskId, int value) {
    TaskFinish(NWDModel::Normalize(taskId), value);
}

void NWDController::TaskFinish(const std::string& taskId, int value) {
    if (!m_model.isInit) return;
    // The model comes first, because the list redraws the row from it.
    m_model.TaskFinish(taskId, value);
    TaskList().TaskFinish(taskId);
}

void NWDController::FinishTotal(const std::string& taskId, int value) {
    m_model.TaskFinishTotal(taskId, value);
    TaskList().TaskFinish(taskId);
}

void NWDController::TaskFinish(const std::string& id, int value, const FlagCallback& callback) {
    // The caller hears true whether or not the id is known or the target is reached.
    Call(callback, true);
    FinishTotal(id, value);
}

void NWDController::TaskBtnOnClick(const std::string& id) {
    // The windows go before the host's action runs. The delegate hears DeveloperClose here,
    // although the player pressed the button.
    Close();
    m_model.PlayActionBack(id);
}

}  // namespace Torvane::SDK

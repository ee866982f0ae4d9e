#pragma once

#include "cashout/tasks/novice/NWDModel.h"
#include "core/library/Callbacks.h"

namespace Torvane::SDK {

/// The novice withdrawal: a short list of tasks that earns a new player a first cash-out.
class NWDController final : public TaskProgram {
public:
    static constexpr char NWDKey[] = "common";

    NWDController();

    /// Opens the start window or the task list.
    void Show(const DelegatePtr& viewImp);
    /// Closes every window of the program; the delegate of the latest `Show` hears `DeveloperClose`.
    void Close() override;

    /// `cb` hears false when a window opens or the program ends, and true when the player leaves the task list.
    /// Also opens a program that is initialised and not yet claimed.
    void AddStateListener(platform::Handler<bool> cb);
    void AddDoneListener(platform::Handler<> cb) { m_DoneCallback.Add(std::move(cb)); }
    /// `act` hears after each update whether every task is done.
    void AddTaskFinish(platform::Handler<bool> act) { m_TaskFinishBack.Add(std::move(act)); }
    void DoStateBack(bool state) const { m_StateCallback(state); }
    void DoTaskFinish(bool allDone) const { m_TaskFinishBack(allDone); }

    // The host's ids are normalised.
    void TaskTurn(const std::string& taskId, bool open);
    void RegisterPlayAction(const std::string& taskId, platform::Action act);
    void UpdateProgress(const std::string& taskId, int value);

    /// Adds `value` to the progress, once the program is initialised.
    void TaskFinish(const std::string& taskId, int value);
    /// Raises the progress to `value`.
    void FinishTotal(const std::string& taskId, int value);
    /// Like FinishTotal, after `callback` has heard true.
    void TaskFinish(const std::string& id, int value, const FlagCallback& callback);

    void TaskBtnOnClick(const std::string& id);
    /// The withdrawal has succeeded.
    void Finish();

private:
    void Prepare() override;
    bool InitNWDTask();
    void LoadWithdrawData();
    void Initialize();

    NWDModel& m_model;
    platform::Signal<bool> m_StateCallback;
    platform::Signal<bool> m_TaskFinishBack;
    platform::Signal<> m_DoneCallback;
};

}  // namespace Torvane::SDK

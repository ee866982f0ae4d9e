#pragma once

#include <map>

#include "cashout/tasks/common/TaskIds.h"
#include "cashout/tasks/common/TaskProgram.h"

namespace Torvane::SDK {

/// Not claimed; tasks running; all tasks done; withdrawn before.
LUMO_ENUM(NWDState, eStart, eTask, eWithdraw, eEnd);

/// A task as the strategy lists it and as the store keeps it.
struct NWDTaskData {
    std::string id;
    std::string title;
    int target = 0;
    int nowValue = 0;
    int DisplayValue = 0;
    /// Switched off, it ignores all progress.
    bool IsDisabled = false;
    bool IsFinish = false;
    LUMO_FIELDS(id, title, target, nowValue, DisplayValue, IsDisabled, IsFinish)

    void Finish(int value) { CountTo(std::int64_t{nowValue} + value); }
    /// A total never lowers the progress.
    void FinishTotal(int value) { CountTo(std::max(value, nowValue)); }

private:
    void CountTo(std::int64_t count);
};

/// In the order of the strategy's list, each id once.
using NWDTaskMap = std::vector<NWDTaskData>;

/// The novice program's state and tasks. Every change is stored.
class NWDModel final : public PublishedModel<NWDModel>, public TaskProgramModel, public TaskIds {
public:
    /// The cash that the program promises, as it is displayed: the total of the first novice tier.
    float Amount() const;

    /// A stored number that is no member is given as it is.
    NWDState State() const;
    void SetState(NWDState state);

    const NWDTaskMap& Tasks() const { return mTaskDic; }
    /// Null for an id that the table does not hold.
    NWDTaskData* FindTask(const std::string& id);
    /// False while there is no task.
    bool AllFinished() const;

    /// Of what is stored, only the progress is taken over. Of two records with one id the later is kept.
    void InitTask(const std::vector<NWDTaskData>& list);
    void TaskFinish(const std::string& id, int value) { Advance(id, &NWDTaskData::Finish, value); }
    void TaskFinishTotal(const std::string& id, int value) { Advance(id, &NWDTaskData::FinishTotal, value); }
    /// A switch for an id that the table does not hold waits for the next `InitTask`.
    void SetTaskState(const std::string& id, bool open);

    /// Replaces the id's earlier action.
    void RegisterPlayAction(const std::string& id, platform::Action act) { mDoneTask[id] = std::move(act); }
    void PlayActionBack(const std::string& id) const;

private:
    void Advance(const std::string& id, void (NWDTaskData::*rule)(int), int value);
    void RestoreProgress();
    void StoreTasks() const;

    NWDTaskMap mTaskDic;
    std::map<std::string, bool> mTaskState;
    std::map<std::string, platform::Action> mDoneTask;
};

}  // namespace Torvane::SDK

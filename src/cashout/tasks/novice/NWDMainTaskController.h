#pragma once

#include "cashout/tasks/novice/NWDMainTaskView.h"

namespace Torvane::SDK {

/// Keeps the task list, while that is open, in step with the model.
class NWDMainTaskController final : public LayeredController<NWDMainTaskView> {
public:
    NWDMainTaskController();

    /// A list that is open is filled again.
    void Show(DelegatePtr viewImp);
    void SetTaskState(const std::string& id, bool state);

    /// After progress: redraws the row, then checks whether all tasks are done.
    void TaskFinish(const std::string& id);
    void TaskFinishCallback(const std::string& id);
    /// Opens the way to the withdrawal when all tasks are done.
    void TaskDoneOver();
};

}  // namespace Torvane::SDK

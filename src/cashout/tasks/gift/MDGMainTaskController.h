#pragma once

#include "cashout/tasks/gift/MDGMainTaskView.h"

namespace Torvane::SDK {

/// Owns the task table and keeps the task list, while that is open, in step with it.
class MDGMainTaskController final : public MDGPoolController<MDGMainTaskView> {
public:
    MDGMainTaskController();

    void Show(DelegatePtr viewImp);
    void SetTimeSpan(double seconds);

    void InitTaskData(const std::vector<MDGTaskData>& configs) { m_model.InitData(configs); }
    /// Begins a new day.
    void RefreshTask();
    void TaskFinish(const std::string& id) { m_model.TaskFinish(id); }
    void TaskFinish(const std::string& id, int value) { m_model.TaskFinish(id, value); }
    /// The row shows it the next time it is drawn.
    void SetTaskState(const std::string& taskId, bool state) { m_model.SetTaskState(taskId, state); }

    /// The task has become finished.
    void TaskDoneCallback(const std::string& id);
    /// A step was counted.
    void TaskFinishCallback(const std::string& id);

private:
    MDGTaskModel& m_model;
};

}  // namespace Torvane::SDK

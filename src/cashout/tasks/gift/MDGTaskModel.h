#pragma once

#include <map>

#include "cashout/tasks/gift/MDGTask.h"
#include "frame/view/BaseModel.h"

namespace Torvane::SDK {

class MDGMainTaskController;

/// In the order of the strategy's list, each id once.
using MDGTaskMap = std::vector<std::shared_ptr<MDGTaskBase>>;

/// The multi-day gift's tasks with today's progress.
class MDGTaskModel final : public PublishedModel<MDGTaskModel> {
public:
    void SetController(BaseController* c) override;

    const MDGTaskMap& TaskMap() const { return m_tasks; }
    /// Null for an id that the table does not hold.
    std::shared_ptr<MDGTaskBase> FindTask(const std::string& id) const;

    /// Of two records with one id the first is kept.
    void InitData(const std::vector<MDGTaskData>& configs);
    /// Begins a new day.
    void RefreshData();

    void TaskFinish(const std::string& id);
    void TaskFinish(const std::string& id, int value);
    /// A switch for an id that the table does not hold waits for the next `InitData`.
    void SetTaskState(const std::string& taskId, bool value);

    void RegisterPlayAction(const std::string& id, platform::Action act) { mDoneTask[id].Add(std::move(act)); }
    void PlayActionBack(const std::string& id) const;

private:
    void Advance(const std::string& id, const std::function<void(MDGTaskBase&)>& step);

    MDGTaskMap m_tasks;
    std::map<std::string, bool> TaskStateMap;
    std::map<std::string, platform::Signal<>> mDoneTask;
    MDGMainTaskController* m_ctl = nullptr;
};

}  // namespace Torvane::SDK

#include "cashout/tasks/gift/MDGTaskModel.h"

#include "cashout/tasks/gift/MDGMainTaskController.h"
#include "cashout/tasks/gift/MDGModel.h"

namespace Torvane::SDK {

void MDGTaskModel::SetController(BaseController* c) {
    PublishedModel::SetController(c);
    m_ctl = static_cast<MDGMainTaskController*>(c);
}

std::shared_ptr<MDGTaskBase> MDGTaskModel::FindTask(const std::string& id) const {
    const auto found = std::ranges::find(m_tasks, id, &MDGTaskBase::ID);
    return found != m_tasks.end() ? *found : nullptr;
}

void MDGTaskModel::InitData(const std::vector<MDGTaskData>& configs) {
    m_tasks.clear();
    for (const MDGTaskData& config : configs) {
        const std::shared_ptr<MDGTaskBase> task = MDGTaskFactory::Create(config);
        if (FindTask(task->ID)) continue;
        task->SetCurCount(MDGModel::Inst().GetTaskItemCount(task->ID));
        if (TaskStateMap.contains(task->ID)) task->SetState(TaskStateMap.at(task->ID));
        m_tasks.push_back(task);
    }
}

void MDGTaskModel::RefreshData() {
    for (const auto& task : m_tasks) {
        MDGModel::Inst().SetTaskItemCount(task->ID, 0);
        task->SetCurCount(0);
    }
}

void MDGTaskModel::TaskFinish(const std::string& id) {
    Advance(id, [](MDGTaskBase& task) { task.Finish(); });
}

void MDGTaskModel::TaskFinish(const std::string& id, int value) {
    Advance(id, [value](MDGTaskBase& task) { task.Finish(value); });
}

void MDGTaskModel::Advance(const std::string& id, const std::function<void(MDGTaskBase&)>& step) {
    const std::shared_ptr<MDGTaskBase> task = FindTask(id);
    if (!task || task->IsFinish) return;

    MDGModel& stored = MDGModel::Inst();
    step(*task);
    stored.SetTaskItemCount(id, task->CurCount);
    if (task->IsFinish) {
        stored.SetRealCash(stored.RealCash() + task->Value);
        stored.SetDisplayCash(stored.DisplayCash() + task->DisplayValue);
        m_ctl->TaskDoneCallback(id);
    }
    m_ctl->TaskFinishCallback(id);
}

void MDGTaskModel::SetTaskState(const std::string& taskId, bool value) {
    if (const auto task = FindTask(taskId)) {
        task->SetState(value);
    } else {
        TaskStateMap[taskId] = value;
    }
}

void MDGTaskModel::PlayActionBack(const std::string& id) const {
    if (mDoneTask.contains(id)) mDoneTask.at(id)();
}

}  // namespace Torvane::SDK

#pragma once

#include "cashout/tasks/common/TaskRows.h"
#include "cashout/tasks/gift/MDGPoolView.h"
#include "cashout/tasks/gift/MDGTaskModel.h"
#include "frame/delegate/ViewDelegare.h"

namespace platform {
class Text;
}

namespace Torvane::SDK {

class MDGTaskItem final : public TaskRow {
public:
    void Init(std::shared_ptr<const MDGTaskBase> task);

    std::shared_ptr<const MDGTaskBase> Data;
};

class MDGMainTaskView final : public MDGPoolView {
public:
    /// Replaces the rows.
    void InitTask(const MDGTaskMap& taskMap, DelegatePtr viewImp);
    /// Redraws them all, and puts them back in the table's order.
    void RefreshTask(const MDGTaskMap& taskMap);
    void UpdateTaskItem(const std::shared_ptr<const MDGTaskBase>& task);
    void SetTimeSpan(double seconds);

private:
    void Awake() override;
    void UpdateTaskOrder() const { m_rows.Order(); }
    void CloseBtnOnClick();

    platform::Node* m_content = nullptr;
    platform::Text* m_time = nullptr;
    TaskRows m_rows;
    DelegatePtr mViewImp;
};

}  // namespace Torvane::SDK

#include "cashout/tasks/common/TaskRows.h"

namespace Torvane::SDK {

void TaskRows::Clear() {
    m_TaskNormalList.clear();
    m_TaskFinishList.clear();
}

void TaskRows::Add(TaskRow& row) {
    (row.IsFinished() ? m_TaskFinishList : m_TaskNormalList).push_back(&row);
}

void TaskRows::Update(TaskRow& row) {
    if (!row.IsFinished() || std::erase(m_TaskNormalList, &row) == 0) return;
    Add(row);
    Order();
}

void TaskRows::Order() const {
    int place = 0;
    for (const TaskRow* row : All()) row->GetNode()->SetSiblingIndex(place++);
}

TaskRow* TaskRows::FindRow(const std::string& id) const {
    for (TaskRow* row : All()) {
        if (row->ID() == id) return row;
    }
    return nullptr;
}

std::vector<TaskRow*> TaskRows::All() const {
    std::vector<TaskRow*> rows = m_TaskNormalList;
    rows.insert(rows.end(), m_TaskFinishList.begin(), m_TaskFinishList.end());
    return rows;
}

}  // namespace Torvane::SDK

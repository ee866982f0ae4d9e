/*
 * Keeps the rows in an open and a finished list, plus an index by id. It borrows the rows, so
 * `Clear` has to run before they are destroyed.
 */
#include "cashout/tasks/common/TaskRows.h"

namespace Torvane::SDK {

void TaskRows::Clear() {
    m_TaskNormalList.clear();
    m_TaskFinishList.clear();
    m_byId.clear();
}

void TaskRows::Add(TaskRow& row) {
    (row.IsFinished() ? m_TaskFinishList : m_TaskNormalList).push_back(&row);
    m_byId.try_emplace(row.ID(), &row);
}

void TaskRows::Update(TaskRow& row) {
    // The erase count doubles as a check: a row already moved, or never added, changes nothing.
    if (!row.IsFinished() || std::erase(m_TaskNormalList, &row) == 0) return;
    m_TaskFinishList.push_back(&row);
    Order();
}

void TaskRows::Order() const {
    std::vector<platform::Node*> nodes;
    nodes.reserve(m_TaskNormalList.size() + m_TaskFinishList.size());
    for (const auto* list : {&m_TaskNormalList, &m_TaskFinishList}) {
        for (const TaskRow* row : *list) nodes.push_back(row->GetNode());
    }
    // Takes the first row's parent for all, so the rows must be siblings.
    if (!nodes.empty() && nodes.front()->Parent()) nodes.front()->Parent()->PutFirst(nodes);
}

TaskRow* TaskRows::FindRow(const std::string& id) const {
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : found->second;
}

}  // namespace Torvane::SDK

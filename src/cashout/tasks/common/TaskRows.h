#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "cashout/tasks/common/TaskRow.h"

namespace Torvane::SDK {

/// The rows of a task list in the order they are shown: the open ones, then the finished ones.
class TaskRows {
public:
    /// Forgets the rows; their nodes stay.
    void Clear();
    /// At the end of the part that it belongs to as it is drawn now. Follow the last one with `Order`.
    void Add(TaskRow& row);
    /// Sends a row that has been redrawn as finished to the end.
    void Update(TaskRow& row);
    void Order() const;

    /// Null when no row has that id.
    template <class Row>
    Row* Find(const std::string& id) const {
        return static_cast<Row*>(FindRow(id));
    }

    int FinishedCount() const { return static_cast<int>(m_TaskFinishList.size()); }
    int Count() const { return static_cast<int>(m_TaskNormalList.size()) + FinishedCount(); }

private:
    TaskRow* FindRow(const std::string& id) const;

    std::vector<TaskRow*> m_TaskNormalList;
    std::vector<TaskRow*> m_TaskFinishList;
    /// The first row added under each id.
    std::unordered_map<std::string, TaskRow*> m_byId;
};

}  // namespace Torvane::SDK

#pragma once

#include <concepts>

#include "core/login/RewardData.h"
#include "platform/scene/Node.h"

namespace Torvane::SDK {

/// A widget of the puzzle-piece screens. A hidden one keeps its state.
class IView : public platform::Component {
public:
    virtual void _Show() { GetNode()->SetActive(true); }
    virtual void _Close() { GetNode()->SetActive(false); }

protected:
    /// Once, when the widget is first shown.
    virtual void _Init() {}

private:
    void Awake() final { _Init(); }
};

/// A widget that is filled with one kind of data.
template <std::derived_from<IData> Data>
class DataView : public IView {
public:
    /// The widget must have been shown before.
    virtual void _RefreshData(const Data& data) = 0;

    void ShowWith(const Data& data) {
        _Show();
        _RefreshData(data);
    }

    /// Hides the widget when there is nothing to show.
    void ShowIfPresent(const Data* data) { data ? ShowWith(*data) : _Close(); }
};

/// The widgets that are the children of `row`, in order.
template <class Cell>
std::vector<Cell*> CellsOf(const platform::Node& row) {
    std::vector<Cell*> cells;
    for (const platform::Node* child : row.Children()) cells.push_back(child->Get<Cell>());
    std::erase(cells, nullptr);
    return cells;
}

/// One entry for each cell; spare cells are hidden.
template <class Cell, class Data>
void FillCells(const std::vector<Cell*>& cells, const std::vector<Data>& entries) {
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->ShowIfPresent(i < entries.size() ? &entries[i] : nullptr);
}

}  // namespace Torvane::SDK

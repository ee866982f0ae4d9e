#include "rewardgames/spin/lucky/RowList.h"

#include "frame/assets/Assets.h"
#include "platform/scene/Node.h"

namespace Torvane::SDK {

using namespace platform;

constexpr int kPooledRows = 10;

UIScrollView* SetUpRowList(Component& owner, const std::string& rowTemplate, Vec2 cellSize, const RowFiller& fill) {
    const auto show = [fill](Node* row, int index) {
        if (!row) return;
        // Active first, so that a component which the filler adds wakes at once.
        row->SetActive(true);
        row->SetActive(fill(*row, static_cast<std::size_t>(std::max(index, 0))));
    };
    const auto onCreated = [show, rowTemplate](const GameEventArgs& args) {
        Node* cell = *args[1].Get<Node*>();
        show(cell->ChildCount() > 0 ? cell->Child(0) : Assets::LoadTemplate(rowTemplate, cell), args[0].AsInt());
    };
    const auto onRecycled = [show](const GameEventArgs& args) { show(*args[1].Get<Node*>(), args[0].AsInt()); };

    auto* list = owner.Find("Scroll View")->GetOrAdd<UIScrollView>();
    list->InitScrollViewStyle(eMoveDir::Vertical, 0, 1, kPooledRows, cellSize.x, cellSize.y);
    list->AddEvent(eUIScrollViewEvent::InitItem, {&owner, onCreated});
    list->AddEvent(eUIScrollViewEvent::UpdateItem, {&owner, onRecycled});
    return list;
}

}  // namespace Torvane::SDK

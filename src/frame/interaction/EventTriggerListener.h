#pragma once

#include "platform/input/PointerTarget.h"

namespace Torvane::SDK {

/// Turns every pointer event of its node into callbacks, each of which is given the node. It takes drags too, so
/// inside a scrolling list use a PointerClickListener.
class EventTriggerListener final : public platform::PointerTarget {
public:
    /// Added when the node has none.
    static EventTriggerListener* Get(platform::Node* go) { return go->GetOrAdd<EventTriggerListener>(); }

    platform::Signal<platform::Node*> onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;
    platform::Signal<platform::Node*, const platform::PointerEvent&> onBeginDrag, onDrag, onDragEnd;

    bool TakesDrags() const override { return true; }

    void OnPointerClick(const platform::PointerEvent&) override { onClick(GetNode()); }
    void OnPointerDown(const platform::PointerEvent&) override { onDown(GetNode()); }
    void OnPointerEnter(const platform::PointerEvent&) override { onEnter(GetNode()); }
    void OnPointerExit(const platform::PointerEvent&) override { onExit(GetNode()); }
    void OnPointerUp(const platform::PointerEvent&) override { onUp(GetNode()); }
    void OnSelect() override { onSelect(GetNode()); }
    void OnUpdateSelected() override { onUpdateSelect(GetNode()); }
    void OnBeginDrag(const platform::PointerEvent& event) override { onBeginDrag(GetNode(), event); }
    void OnDrag(const platform::PointerEvent& event) override { onDrag(GetNode(), event); }
    void OnEndDrag(const platform::PointerEvent& event) override { onDragEnd(GetNode(), event); }
};

}  // namespace Torvane::SDK

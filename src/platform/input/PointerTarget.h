#pragma once

#include <string_view>

#include "platform/scene/Node.h"

namespace platform {

struct PointerEvent {
    /// Design pixels from the top left.
    Vec2 screen{};
    /// Where the press began, measured the same way.
    Vec2 pressedAt{};
    /// The pointer in world units, as the target's camera sees it.
    Vec2 world{};
    /// The pointer in the coordinates of the target's node.
    Vec2 local{};
};

/// A component that makes its node catch the pointer. An event goes to the topmost such node under the pointer, and
/// from there up the tree to the first node whose targets take that kind of event.
class PointerTarget : public Component {
public:
    virtual bool Contains(Vec2 local) const { return GetNode()->LocalRect().Contains(local); }
    /// Down, hold, up, click, enter and exit.
    virtual bool TakesPresses() const { return true; }
    /// Drags and the wheel. A drag that another node takes ends the press without a click.
    virtual bool TakesDrags() const { return false; }

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Every frame while the press that began here lasts, wherever the pointer is.
    virtual void OnPointerHold(const PointerEvent&) {}
    /// Wherever the press that began here ends, also when it is cut off by a pause.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, when the press ended here too.
    virtual void OnPointerClick(const PointerEvent&) {}

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Notches of the wheel; y is positive away from the player.
    virtual void OnWheel(Vec2 /*notches*/) {}

    /// A press selects the node it lands on. The selected node gets the keyboard until the next press elsewhere.
    virtual void OnSelect() {}
    virtual void OnUpdateSelected() {}
    virtual void OnDeselect() {}
    /// Typed or pasted UTF-8.
    virtual void OnText(std::string_view) {}

    enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Tab, Escape };
    virtual void OnKey(Key) {}
    virtual bool TakesText() const { return false; }
};

}  // namespace platform

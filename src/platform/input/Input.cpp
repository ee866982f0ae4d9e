/*
 * Turns raw pointer and key events into notices for the components under the pointer or on the
 * selected node. The public event methods only queue; Step runs the queue in order, then sends the
 * notices that recur every frame. All pointers are tracked in m_pointers, but only the first one
 * down, the leader, presses, drags and clicks. A press picks one node for presses and perhaps
 * another for drags, and both are kept until the leader's release, unless a drag takes the press
 * away.
 */
#include "platform/input/Input.h"

#include "platform/runtime/Guard.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Stage.h"

namespace platform {
namespace {

/// How far a press may wander, in design pixels, before it is a drag.
constexpr float kDragThreshold = 12;

using Ability = bool (PointerTarget::*)() const;

// The targets are gathered in a list of their own, so that a notice may change the node's
// components without disturbing the loop over them.
std::vector<PointerTarget*> TargetsOn(const Node* node) {
    std::vector<PointerTarget*> targets;
    if (!node) return targets;
    for (const auto& component : node->Components()) {
        auto* target = component->IsRunning() ? dynamic_cast<PointerTarget*>(component.get()) : nullptr;
        if (target) targets.push_back(target);
    }
    return targets;
}

template <class Notice>
void EachTarget(const Node* node, Notice notice) {
    for (PointerTarget* target : TargetsOn(node)) {
        // Asked again here, since the notice to an earlier target may have stopped this one.
        if (target->IsRunning()) Guard([&] { notice(*target); });
    }
}

bool Has(const Node* node, Ability ability) {
    return std::ranges::any_of(TargetsOn(node), [&](const PointerTarget* target) { return (target->*ability)(); });
}

bool Catches(const Stage::Entry& entry, Vec2 screen) {
    const Placement& placement = entry.placement;
    // A degenerate transform has no inverse, so it must be ruled out before the next step.
    if (!entry.tangible || !placement.clip.Contains(screen) || placement.toScreen.IsDegenerate()) return false;

    const Vec2 local = placement.toScreen.Inverse() * screen;
    // A blocking node catches its whole rectangle, even where none of its targets would.
    if (entry.node->Blocks() && placement.rect.Contains(local)) return true;
    return std::ranges::any_of(TargetsOn(entry.node),
                               [&](const PointerTarget* target) { return target->Contains(local); });
}

/// A press stops at a node that blocks; a drag goes on, so that a list scrolls from any of its rows.
Node* PressReceiver(Node* hit) {
    while (hit && !Has(hit, &PointerTarget::TakesPresses)) hit = hit->Blocks() ? nullptr : hit->Parent();
    return hit;
}

Node* DragReceiver(Node* hit) {
    while (hit && !Has(hit, &PointerTarget::TakesDrags)) hit = hit->Parent();
    return hit;
}

/// While the app is paused only what runs then may be reached.
Node* Reachable(Node* node) {
    return node && Runtime::Current().IsPaused() && !node->RunsWhilePaused() ? nullptr : node;
}

}  // namespace

void Input::Press(Vec2 screen, int id) {
    m_queue.emplace_back([=, this] { HandlePress(screen, id); });
}

void Input::Move(Vec2 screen, int id) {
    m_queue.emplace_back([=, this] { HandleMove(screen, id); });
}

void Input::Release(int id) {
    m_queue.emplace_back([=, this] { HandleRelease(id, true); });
}

void Input::Wheel(Vec2 notches) {
    m_queue.emplace_back([=, this] {
        // Looks under the pointer when the event runs, so moves queued before the wheel already
        // count.
        EachTarget(DragReceiver(Reachable(Raycast(m_position))),
                   [&](PointerTarget& target) { target.OnWheel(notches); });
    });
}

void Input::Type(std::string text) {
    m_queue.emplace_back([this, text = std::move(text)] {
        EachTarget(Reachable(m_selected), [&](PointerTarget& target) { target.OnText(text); });
    });
}

void Input::PressKey(PointerTarget::Key key) {
    m_queue.emplace_back(
        [=, this] { EachTarget(Reachable(m_selected), [&](PointerTarget& target) { target.OnKey(key); }); });
}

void Input::ReleaseLetter(char letter) {
    m_queue.emplace_back([=, this] {
        // Decided when the event runs, after any press queued earlier has changed the selection. A
        // letter meant for a text field never shows up as a released key.
        if (!WantsText()) m_releasedLetters += letter;
    });
}

Node* Input::Raycast(Vec2 screen) const {
    const auto& entries = TheStage().Survey();
    // Searched from the back, so of several entries that catch the point the one surveyed last
    // wins.
    const auto hit = std::find_if(entries.rbegin(), entries.rend(), [&](const auto& e) { return Catches(e, screen); });
    return hit == entries.rend() ? nullptr : hit->node;
}

bool Input::IsOverUi() const {
    const Node* hit = Raycast(m_position);
    return hit && hit->GetAbove<Canvas>();
}

// Works only while OnPointerClick is being sent, as m_clicked is null otherwise. The list keeps
// weak references, so the node is muted for as long as the caller holds the result.
std::shared_ptr<const Input::Mute> Input::MuteClicked() {
    if (!m_clicked) return nullptr;
    std::erase_if(m_mutes, [](const auto& mute) { return mute.expired(); });
    auto mute = std::make_shared<const Mute>(Mute{m_clicked});
    m_mutes.push_back(mute);
    return mute;
}

bool Input::IsMuted(const Node* node) const {
    return std::ranges::any_of(m_mutes, [node](const auto& held) {
        const std::shared_ptr<const Mute> mute = held.lock();
        return mute && mute->node.Get() == node;
    });
}

void Input::Select(Node* node) {
    if (node == m_selected) return;
    // The new selection is in place before OnDeselect is sent, so a target that asks or selects
    // from there sees the present state.
    EachTarget(std::exchange(m_selected, node), [](PointerTarget& target) { target.OnDeselect(); });
    EachTarget(node, [](PointerTarget& target) { target.OnSelect(); });
}

bool Input::WantsText() const {
    return Has(m_selected, &PointerTarget::TakesText);
}

void Input::Step() {
    m_releasedLetters.clear();
    // An ended pointer stays visible for the rest of the step that ended it and goes at the start
    // of the next. Began likewise lasts one step and then becomes Held.
    std::erase_if(m_pointers, [](const Pointer& pointer) { return pointer.phase == Pointer::Phase::Ended; });
    for (Pointer& pointer : m_pointers) pointer.phase = Pointer::Phase::Held;

    // The queue is emptied before it runs, so events queued by a handler wait for the next step
    // instead of extending this loop.
    for (const Action& event : std::exchange(m_queue, {})) event();

    if (m_leader != kNobody) {
        UpdateHover();  // things also move under a pointer that rests
        Send(m_pressed, &PointerTarget::OnPointerHold);
    }
    EachTarget(Reachable(m_selected), [](PointerTarget& target) { target.OnUpdateSelected(); });
}

// Acts at once, not through the queue. Targets still get their up and their end of drag, but no
// click. The loop runs over a copy because these notices may change m_pointers.
void Input::Cancel() {
    for (const Pointer& pointer : std::vector(m_pointers)) HandleRelease(pointer.id, false);
}

void Input::HandlePress(Vec2 screen, int id) {
    // A press for an id that is still down first ends the old one without a click. Dropping its
    // record then leaves one entry per id.
    HandleRelease(id, false);
    std::erase_if(m_pointers, [&](const Pointer& pointer) { return pointer.id == id; });
    m_pointers.push_back({id, Pointer::Phase::Began, screen});
    // Further fingers are recorded but send no notices.
    if (m_leader != kNobody) return;

    m_leader = id;
    m_position = m_pressedAt = screen;
    UpdateHover();
    // Cast after UpdateHover, whose notices may have changed what lies under the pointer.
    Node* hit = Reachable(Raycast(screen));
    m_pressed = PressReceiver(hit);
    m_dragged = DragReceiver(hit);
    // With no receiver this is null, so a press beside everything clears the selection.
    Select(m_pressed);
    Send(m_pressed, &PointerTarget::OnPointerDown);
}

void Input::HandleMove(Vec2 screen, int id) {
    if (Pointer* pointer = FindDown(id)) pointer->screen = screen;
    // Without a leader any pointer may hover; with one, only the leader moves m_position.
    if (m_leader != kNobody && m_leader != id) return;

    m_position = screen;
    UpdateHover();
    if (m_leader == kNobody || !m_dragged) return;
    // The distance is from the press, not from the last move: (12, 0) is not yet a drag, while (9,
    // 8), about 12.04 long, is. The same move then also sends OnDrag.
    if (!m_dragging && Length(screen - m_pressedAt) > kDragThreshold) BeginDrag();
    if (m_dragging) Send(m_dragged, &PointerTarget::OnDrag);
}

void Input::HandleRelease(int id, bool mayClick) {
    if (Pointer* pointer = FindDown(id)) pointer->phase = Pointer::Phase::Ended;
    if (m_leader != id) return;

    m_leader = kNobody;
    // The press is cleared before any notice goes out, so a handler that calls Cancel finds no
    // leader and cannot release it twice.
    const Ref<Node> pressed = std::exchange(m_pressed, nullptr);
    const Ref<Node> dragged = std::exchange(m_dragged, nullptr);
    const bool wasDragging = std::exchange(m_dragging, false);
    // A click needs the release to land on the node that was pressed. This is settled before
    // OnPointerUp, whose handler may move or hide things.
    const bool clicked = mayClick && pressed == PressReceiver(Reachable(Raycast(m_position)));

    Send(pressed, &PointerTarget::OnPointerUp);
    if (clicked && !IsMuted(pressed.Get())) {
        m_clicked = pressed;
        Send(pressed, &PointerTarget::OnPointerClick);
        m_clicked = nullptr;
    }
    if (wasDragging) Send(dragged, &PointerTarget::OnEndDrag);
}

void Input::UpdateHover() {
    Node* hovered = PressReceiver(Reachable(Raycast(m_position)));
    if (hovered == m_hovered) return;
    // The exit goes out before the enter, and m_hovered already names the new node during both.
    Send(std::exchange(m_hovered, hovered), &PointerTarget::OnPointerExit);
    Send(hovered, &PointerTarget::OnPointerEnter);
}

void Input::BeginDrag() {
    m_dragging = true;
    // When a list takes over from one of its rows, the row gets its up now and loses the press, so
    // no click follows. A node that takes both keeps its press and can still be clicked.
    if (m_pressed.Get() != m_dragged.Get()) Send(std::exchange(m_pressed, nullptr), &PointerTarget::OnPointerUp);
    Send(m_dragged, &PointerTarget::OnBeginDrag);
}

Pointer* Input::FindDown(int id) {
    const auto found = std::ranges::find_if(
        m_pointers, [&](const Pointer& pointer) { return pointer.id == id && pointer.phase != Pointer::Phase::Ended; });
    return found == m_pointers.end() ? nullptr : &*found;
}

void Input::Send(Node* node, PointerNotice notice) const {
    if (!node) return;
    // The node's transform is taken afresh for each notice, so local and world positions are right
    // even if the node has moved since the press.
    const Vec2 local = Stage::ToScreen(*node).Inverse() * m_position;
    const PointerEvent event{m_position, m_pressedAt, node->ToWorld() * local, local};
    EachTarget(node, [&](PointerTarget& target) { (target.*notice)(event); });
}

}  // namespace platform

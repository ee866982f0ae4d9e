/*
 * Keeps the tree of nodes: ownership, activity, lookup by path, and layout. A parent owns its
 * children, and a node changes parents by Detach and then Adopt, which sets the new parent and
 * brings activity up to date. Destroying expires the whole subtree at once, then hands it to the
 * scene for burial. Activity changes in two passes, first the flags of the subtree and then the
 * components' notices. Sizes and transforms are worked out from the parents at each call.
 */
#include "platform/scene/Node.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "platform/base/TypeName.h"
#include "platform/resources/Element.h"
#include "platform/resources/Templates.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

constexpr std::string_view kAnyDepth = "**/";

template <class T>
auto PlaceOf(const std::vector<std::unique_ptr<T>>& owners, const T* owned) {
    return std::find_if(owners.begin(), owners.end(), [&](const auto& owner) { return owner.get() == owned; }) -
           owners.begin();
}

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T* owned) {
    // The object must be in the list; otherwise PlaceOf gives the list's size, and there is
    // nothing at that place to take.
    const auto place = owners.begin() + PlaceOf(owners, owned);
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

}  // namespace

Node* Node::Create(std::string name, Node* parent) {
    if (!parent) parent = TheScene().Root();
    return parent->Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
}

Node* Node::Copy(Node* parent) const {
    if (!m_source) throw std::logic_error(fmt::format("{} cannot be copied: it was not made from a template", Path()));
    // Built anew from the template, so changes made to this node since then do not pass to the
    // copy.
    return TheTemplates().Build(*m_source, parent ? parent : m_parent);
}

void Node::Destroy() {
    // The root, which has no parent, cannot be destroyed. A destroyed node keeps its parent
    // pointer, so only the IsAlive check stops a second Detach.
    if (!IsAlive() || !m_parent) return;
    ExpireTree();
    TheScene().Bury(Detach());
}

void Node::DestroyChildren() {
    // Children gives a copy of the list, which is needed because each Destroy takes a child out of
    // m_children.
    for (Node* child : Children()) child->Destroy();
}

std::string Node::Path() const {
    // The root's name is left out: B in A under the root gives "A/B". The root alone gives its own
    // name.
    return m_parent && m_parent->m_parent ? m_parent->Path() + '/' + m_name : m_name;
}

void Node::ShowFromNextFrame() {
    m_shownFrom = Runtime::Current().GetClock().Frame() + 1;
}

void Node::SetActive(bool active) {
    m_active = active;
    RefreshActivity();
}

void Node::SetParent(Node* parent) {
    if (!parent) parent = TheScene().Root();
    if (!IsAlive() || parent == m_parent) return;
    // A node under itself would form a ring that owns itself and is cut off from the root.
    if (parent->IsAtOrUnder(this)) throw std::logic_error(fmt::format("{} cannot be put under itself", Path()));
    parent->Adopt(Detach());
}

void Node::SetParentKeepingWorldPosition(Node* parent) {
    // Read before the move, while the old parents still count. Scale and angle are not made up
    // for.
    const Vec2 position = WorldPosition();
    SetParent(parent);
    SetWorldPosition(position);
}

bool Node::IsAtOrUnder(const Node* ancestor) const {
    return this == ancestor || (m_parent && m_parent->IsAtOrUnder(ancestor));
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children) children.push_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    // A destroyed node still points to its parent but is no longer in the parent's list, so it
    // must not be looked up there.
    return IsAlive() && m_parent ? static_cast<int>(PlaceOf(m_parent->m_children, this)) : 0;
}

void Node::SetSiblingIndex(int index) {
    if (!IsAlive() || !m_parent) return;
    std::unique_ptr<Node> self = Detach();
    auto& siblings = m_parent->m_children;
    // The index counts among the other siblings: in A B C, moving A to 1 gives B A C. BringToFront
    // passes 3 there, which is clamped to 2. Adopt is not used, so no component is notified.
    siblings.insert(siblings.begin() + std::clamp(index, 0, m_parent->ChildCount()), std::move(self));
}

void Node::PutFirst(std::span<Node* const> leading) {
    std::unordered_map<const Node*, std::size_t> places;
    // Of a node named twice, the first place counts. With children A B C D, leading C, A gives C A
    // B D.
    for (std::size_t place = 0; place < leading.size(); ++place) places.try_emplace(leading[place], place);
    std::vector<std::unique_ptr<Node>> arranged(leading.size());
    std::vector<std::unique_ptr<Node>> others;
    for (std::unique_ptr<Node>& child : m_children) {
        const auto place = places.find(child.get());
        (place == places.end() ? others.emplace_back() : arranged[place->second]) = std::move(child);
    }
    // Entries that are not children of this node, and repeats, have left their places null.
    std::erase(arranged, nullptr);
    std::ranges::move(others, std::back_inserter(arranged));
    m_children = std::move(arranged);
}

void Node::BringToFront() {
    if (m_parent) SetSiblingIndex(m_parent->ChildCount());
}

Node* Node::FindNode(std::string_view path) const {
    if (path.empty()) return const_cast<Node*>(this);

    if (path.starts_with(kAnyDepth)) {
        // The rest of the path is tried from this node first, then the whole pattern from each
        // child in turn, so a match may lie at any depth, this node's own children included.
        Node* found = FindNode(path.substr(kAnyDepth.size()));
        for (int i = 0; !found && i < ChildCount(); ++i) found = Child(i)->FindNode(path);
        return found;
    }

    const auto slash = path.find('/');
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (const auto& child : m_children) {
        if (child->m_name != path.substr(0, slash)) continue;
        // Siblings may share a name: if the first "a" has no "b", the path "a/b" goes on to the
        // next "a".
        if (Node* found = child->FindNode(rest)) return found;
    }
    return nullptr;
}

void Node::ThrowMissing(std::string_view path, const std::type_info& type) const {
    const std::string origin = m_source ? "template " + m_source->origin : "the scene";
    throw std::runtime_error(fmt::format("{}: \"{}\" has no {} at \"{}\"", origin, m_name, ShortName(type), path));
}

Component* Node::Attach(std::unique_ptr<Component> component) {
    Component* added = m_components.emplace_back(std::move(component)).get();
    added->m_node = this;
    // On a destroyed node the component is expired at once, so Refresh passes over it and it never
    // wakes, yet the caller still gets a pointer.
    if (!IsAlive()) ExpireComponent(*added);
    added->Refresh();
    return added;
}

void Node::Remove(Component& component) {
    ExpireComponent(component);
    // Buried and not deleted here, as the call may come from one of the component's own methods.
    TheScene().Bury(TakeOut(m_components, &component));
}

Node* Node::Adopt(std::unique_ptr<Node> child) {
    Node* adopted = m_children.emplace_back(std::move(child)).get();
    adopted->m_parent = this;
    // What is put under a destroyed node shares its end.
    if (!IsAlive()) adopted->ExpireTree();
    adopted->RefreshActivity();
    return adopted;
}

// The parent pointer stays, so that a handler which goes on after destroying its node can still place things by it.
std::unique_ptr<Node> Node::Detach() {
    return TakeOut(m_parent->m_children, this);
}

void Node::RefreshActivity() {
    std::vector<Component*> affected;
    // The components are gathered before any hook runs, because a hook may change the lists of
    // children and components. One that a hook destroys is no longer alive, and its Refresh does
    // nothing.
    SpreadActivity(affected);

    // One that fails to wake must not keep the others asleep.
    std::exception_ptr failure;
    for (Component* component : affected) {
        try {
            component->Refresh();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = IsAlive() && m_active && m_parent && m_parent->m_activeInScene;
    // Where the state stays the same, so does that of everything below: a child switched off
    // itself is skipped with its whole subtree when its parent becomes active.
    if (active == m_activeInScene) return;
    m_activeInScene = active;
    // Children are gathered first, which is what makes them wake before their parents.
    for (const auto& child : m_children) child->SpreadActivity(affected);
    for (const auto& component : m_components) {
        // Done for disabled components too, and before the first OnDisable runs.
        if (!active) component->CancelJobs();
        affected.push_back(component.get());
    }
}

void Node::ExpireTree() {
    Expire();
    // Cleared directly and not through SpreadActivity, so no OnDisable is given to what is being
    // destroyed.
    m_activeInScene = false;
    for (const auto& component : m_components) ExpireComponent(*component);
    for (const auto& child : m_children) child->ExpireTree();
}

void Node::ExpireComponent(Component& component) {
    component.Expire();
    component.CancelJobs();
    component.m_running = false;
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
}

Vec2 Node::Size() const {
    // With equal anchors the parent has no say, which also saves the climb through the parents.
    return m_anchorMin == m_anchorMax ? m_sizeBeyondAnchors : SizeIn(ParentRect());
}

void Node::SetSize(Vec2 size) {
    // The inverse of SizeIn: a width of 180 with anchors 0 and 1 in a parent 200 wide is stored as
    // -20.
    m_sizeBeyondAnchors = size - (m_anchorMax - m_anchorMin) * ParentRect().Size();
}

void Node::FillParent() {
    SetAnchors({0, 0}, {1, 1});
    m_anchoredPosition = m_sizeBeyondAnchors = {};
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the origin: a size of 100 by 40 with pivot (0.5, 0.5) runs from (-50, -20) to
    // (50, 20).
    return {-m_pivot * size, (1.f - m_pivot) * size};
}

Vec2 Node::Position() const {
    return AnchorPointIn(ParentRect()) + m_anchoredPosition;
}

void Node::SetPosition(Vec2 position) {
    m_anchoredPosition = position - AnchorPointIn(ParentRect());
}

Vec2 Node::WorldPosition() const {
    return ToWorld().origin;
}

void Node::SetWorldPosition(Vec2 position) {
    if (!m_parent) return;
    const Affine parent = m_parent->ToWorld();
    // A parent scaled to nothing has no inverse, so the position then stays as it was.
    if (!parent.IsDegenerate()) SetPosition(parent.Inverse() * position);
}

Affine Node::ToWorld() const {
    const Affine toParent = ToParentIn(ParentRect());
    return m_parent ? m_parent->ToWorld() * toParent : toParent;
}

bool Node::RunsWhilePaused() const {
    return m_runsWhilePaused || (m_parent && m_parent->RunsWhilePaused());
}

Rect Node::ParentRect() const {
    return m_parent ? m_parent->LocalRect() : Rect{};
}

// The forms ending in "In" take the parent's rectangle from the caller, so they need not climb the
// tree for it.
Vec2 Node::SizeIn(const Rect& parent) const {
    return (m_anchorMax - m_anchorMin) * parent.Size() + m_sizeBeyondAnchors;
}

Vec2 Node::AnchorPointIn(const Rect& parent) const {
    // The pivot picks a point between the anchors: in a parent from -100 to 100, anchors 0.25 and
    // 0.75 with pivot 1 give 0.75 of 200 from the left edge, which is 50.
    return parent.min + (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot) * parent.Size();
}

Rect Node::LocalRectIn(const Rect& parent) const {
    const Vec2 size = SizeIn(parent);
    return {-m_pivot * size, (1.f - m_pivot) * size};
}

Affine Node::ToParentIn(const Rect& parent) const {
    const Vec2 origin = AnchorPointIn(parent) + m_anchoredPosition;
    const Vec2 scale = m_scale * m_squeeze;
    // A turn is shown by narrowing: 60 degrees halves the width, and past 90 the negative cosine
    // mirrors the node.
    const float width = m_turn == 0 ? scale.x : scale.x * std::cos(Radians(m_turn));
    if (m_angle == 0) return {{width, 0}, {0, scale.y}, origin};

    const float sine = std::sin(Radians(m_angle));
    const float cosine = std::cos(Radians(m_angle));
    // The first two vectors are the images of the x and y axes: at an angle of 90 degrees x goes
    // to (0, width) and y to (-scale.y, 0).
    return {Vec2{cosine, sine} * width, Vec2{-sine, cosine} * scale.y, origin};
}

}  // namespace platform

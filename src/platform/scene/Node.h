#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace platform {

struct Element;

/// A place in the scene: a rectangle with a transform, which owns its components and its children.
/// Local measures are design pixels with y up, on the board as on a screen; only World… ones are world units.
class Node final : public Object {
public:
    /// An empty active node, under the scene's root unless a parent is given.
    static Node* Create(std::string name, Node* parent = nullptr);
    /// Another node as its template describes this one, without what changed since; beside it unless a parent is given.
    Node* Copy(Node* parent = nullptr) const;
    /// Absent at once, with all below it; the memory stays until the end of the frame.
    void Destroy();
    void DestroyChildren();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the top of the scene down, joined by "/".
    std::string Path() const;

    bool IsActive() const { return m_active; }
    bool IsActiveInScene() const { return m_activeInScene; }
    void SetActive(bool active);

    // The tree. Later children are drawn above earlier ones.

    Node* Parent() const { return m_parent; }
    /// Keeps the local placement; null is the scene's root.
    void SetParent(Node* parent);
    void SetParentKeepingWorldPosition(Node* parent);
    bool IsAtOrUnder(const Node* ancestor) const;
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Node* Child(int index) const { return m_children.at(index).get(); }
    /// A copy of the list, so that the children may be moved or destroyed on the way.
    std::vector<Node*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Puts those of `leading` that are children first, in that order, and the others after them in the order they
    /// had, in linear time.
    void PutFirst(std::span<Node* const> leading);
    void BringToFront();

    /// The node at a path of names below this one, active or not, or its component T. "**/name" looks at any depth.
    /// Throws an error that names the template and the path when it is not there.
    template <class T = Node>
    T* Find(std::string_view path) const {
        T* found = TryFind<T>(path);
        if (!found) ThrowMissing(path, typeid(T));
        return found;
    }

    template <class T = Node>
    T* TryFind(std::string_view path) const {
        Node* node = FindNode(path);
        if constexpr (std::is_same_v<T, Node>) {
            return node;
        } else {
            return node ? node->Get<T>() : nullptr;
        }
    }

    // Components.

    /// On an active node the component wakes at once.
    template <class T, class... Args>
    T* Add(Args&&... args) {
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// Null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T* GetOrAdd() {
        T* found = Get<T>();
        return found ? found : Add<T>();
    }

    /// The first on this node or below it, active or not.
    template <class T>
    T* GetBelow() const {
        T* found = Get<T>();
        for (int i = 0; !found && i < ChildCount(); ++i) found = Child(i)->GetBelow<T>();
        return found;
    }

    /// The nearest on this node or above it.
    template <class T>
    T* GetAbove() const {
        T* found = Get<T>();
        return found || !m_parent ? found : m_parent->GetAbove<T>();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // The rectangle. Anchors are shares of the parent's rectangle, the pivot of its own: (0, 0) is bottom left.

    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    /// Two different anchors make the rectangle stretch with its parent.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot) { m_pivot = pivot; }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { m_anchoredPosition = position; }
    Vec2 Size() const;
    void SetSize(Vec2 size);
    void FillParent();
    /// The rectangle in the node's own coordinates, whose origin is the pivot.
    Rect LocalRect() const;

    // The transform.

    /// From the parent's pivot to this one's.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    /// World units from the centre of the screen, which is 16 of them high.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    Vec2 Scale() const { return m_scale; }
    void SetScale(Vec2 scale) { m_scale = scale; }
    void SetScale(float scale) { m_scale = {scale, scale}; }
    /// A further factor on the scale, kept apart so that a button's answer to a press never fights a tween.
    float Squeeze() const { return m_squeeze; }
    void SetSqueeze(float factor) { m_squeeze = factor; }
    /// Degrees, anticlockwise; not wrapped.
    float Angle() const { return m_angle; }
    void SetAngle(float degrees) { m_angle = degrees; }
    /// Degrees about the vertical axis, as a card is turned over: edge-on at 90.
    float Turn() const { return m_turn; }
    void SetTurn(float degrees) { m_turn = degrees; }
    Affine ToWorld() const;

    // Drawing and pointing. Each of these also holds for everything below the node.

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    /// Lifts the node over (or under) the others of its canvas, whatever their place in the tree.
    int SortOrder() const { return m_sortOrder; }
    void SetSortOrder(int order) { m_sortOrder = order; }
    /// 0 to 31; a camera draws only the layers of its culling mask.
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    /// Nothing is drawn or hit outside the rectangle.
    bool Clips() const { return m_clips; }
    void SetClips(bool clips) { m_clips = clips; }
    /// The pointer stops at the rectangle, although nothing on the node may want it.
    bool Blocks() const { return m_blocks; }
    void SetBlocks(bool blocks) { m_blocks = blocks; }
    /// The pointer passes through.
    bool IsIntangible() const { return m_intangible; }
    void SetIntangible(bool intangible) { m_intangible = intangible; }
    /// Gets Update and the pointer while the app is paused: for what stands for a screen of another app.
    bool RunsWhilePaused() const;
    void SetRunsWhilePaused(bool runs) { m_runsWhilePaused = runs; }
    /// Leaves the node out of this frame's picture, unless a sheet leaves the screen in the same frame: a screen
    /// built in this frame is drawn from the next, so that building it and making its textures fall in two frames.
    void ShowFromNextFrame();

private:
    friend class Component;
    friend class Scene;
    friend class Stage;
    friend class Templates;

    explicit Node(std::string name) : m_name(std::move(name)) {}

    Node* FindNode(std::string_view path) const;
    [[noreturn]] void ThrowMissing(std::string_view path, const std::type_info& type) const;
    Component* Attach(std::unique_ptr<Component> component);
    void Remove(Component& component);
    Node* Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void ExpireTree();
    static void ExpireComponent(Component& component);

    Rect ParentRect() const;
    Vec2 SizeIn(const Rect& parent) const;
    Vec2 AnchorPointIn(const Rect& parent) const;
    Rect LocalRectIn(const Rect& parent) const;
    Affine ToParentIn(const Rect& parent) const;

    std::string m_name;
    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    const Element* m_source = nullptr;

    Vec2 m_anchorMin{0.5f, 0.5f};
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_anchoredPosition{};
    Vec2 m_sizeBeyondAnchors{};
    Vec2 m_scale{1, 1};
    float m_squeeze = 1;
    float m_angle = 0;
    float m_turn = 0;
    float m_alpha = 1;
    int m_sortOrder = 0;
    int m_layer = 0;
    bool m_active = true;
    bool m_activeInScene = false;
    bool m_clips = false;
    bool m_blocks = false;
    bool m_intangible = false;
    bool m_runsWhilePaused = false;
    std::int64_t m_shownFrom = 0;
};

template <class T>
T* Component::Find(std::string_view path) const {
    return m_node->Find<T>(path);
}

}  // namespace platform

#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Node.h"

namespace platform {

/// The tree of nodes, and the notices that their components get from frame to frame.
class Scene {
public:
    Scene();
    ~Scene();

    /// Has no name, and is as large as the design screen.
    Node* Root() const { return m_root.get(); }
    int NodeCount() const;

private:
    friend class Component;
    friend class Node;
    friend class Runtime;

    void List(Component& component);
    void Bury(std::unique_ptr<Node> node);
    void Bury(std::unique_ptr<Component> component);

    void Update();
    void LateUpdate();
    void ReleaseDestroyed();
    void NoticePause(bool paused);
    void NoticeFocus(bool focused);
    void NoticeQuit();
    void ExpireAll();

    void EachRunning(void (*notice)(Component&));
    void EachAwake(const std::function<void(Component&)>& notice);

    std::unique_ptr<Node> m_root;
    /// In the order in which they were enabled. One that stopped leaves at the end of the frame.
    std::vector<Component*> m_running;
    std::vector<std::unique_ptr<Node>> m_deadNodes;
    std::vector<std::unique_ptr<Component>> m_deadComponents;
};

}  // namespace platform

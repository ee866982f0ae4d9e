#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "platform/base/Object.h"
#include "platform/runtime/Scheduler.h"

namespace platform {

class Attributes;
class Node;

/// A piece of behaviour or drawing on a node. Include Node.h to use one.
class Component : public Object {
public:
    Node* GetNode() const { return m_node; }

    /// The part at `path` below this component's node; see Node::Find.
    template <class T = Node>
    T* Find(std::string_view path) const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the scene.
    bool IsRunning() const { return m_running; }

    /// Removes this component alone; its node stays.
    void Destroy();

    /// Delays and routines end when the node is deactivated or destroyed, and do not start on an inactive node.
    Job After(Interval interval, Action action);
    Job Run(Routine routine);
    void CancelJobs();

protected:
    /// Reads what a template says of this component. Runs before Awake; other nodes may not be there yet.
    virtual void Configure(const Attributes&) {}
    /// When the node first becomes active; children wake before their parents.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Before the first Update.
    virtual void Start() {}
    virtual void Update() {}
    /// After the frame's tweens and delays, for what follows from them (layout).
    virtual void LateUpdate() {}
    /// When it stops running without being destroyed.
    virtual void OnDisable() {}
    /// At the end of the frame in which a component that had woken was destroyed. Every Ref to it is empty by then.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Scene;
    friend class Templates;

    /// Gives the notices that the node's and the component's own state call for.
    void Refresh();
    Life JobLife();

    Node* m_node = nullptr;
    std::unique_ptr<Object> m_jobOwner;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_started = false;
    bool m_running = false;
    bool m_listed = false;
};

}  // namespace platform

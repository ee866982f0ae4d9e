/*
 * Keeps the tree's root, passes frame and application notices to components, and frees what was
 * destroyed. List puts a component in m_running, which Update and LateUpdate go through; the
 * application notices walk the tree afresh instead. Bury only takes ownership, so pointers to
 * destroyed nodes and components hold until ReleaseDestroyed has run the OnDestroy hooks.
 */
#include "platform/scene/Scene.h"

#include "platform/runtime/Guard.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

void CollectComponents(const Node& node, std::vector<Component*>& found) {
    for (const auto& component : node.Components()) found.push_back(component.get());
    for (int i = 0; i < node.ChildCount(); ++i) CollectComponents(*node.Child(i), found);
}

// The node itself is not counted, so NodeCount leaves out the root.
int CountBelow(const Node& node) {
    int count = node.ChildCount();
    for (int i = 0; i < node.ChildCount(); ++i) count += CountBelow(*node.Child(i));
    return count;
}

}  // namespace

Scene::Scene() : m_root(new Node("")) {
    m_root->m_activeInScene = true;
    m_root->SetSize(kDesignSize);
    m_root->SetScale(1 / kPixelsPerUnit);
}

Scene::~Scene() = default;

int Scene::NodeCount() const {
    return CountBelow(*m_root);
}

void Scene::List(Component& component) {
    // A component that stops and is listed again before ReleaseDestroyed keeps its one entry, so a
    // pass never notifies it twice.
    if (!std::exchange(component.m_listed, true)) m_running.push_back(&component);
}

void Scene::Bury(std::unique_ptr<Node> node) {
    m_deadNodes.push_back(std::move(node));
}

void Scene::Bury(std::unique_ptr<Component> component) {
    m_deadComponents.push_back(std::move(component));
}

void Scene::Update() {
    // The empty notice makes this pass only start components, so that those due have started
    // before the first Update.
    EachRunning([](Component&) {});
    EachRunning([](Component& component) { component.Update(); });
}

void Scene::LateUpdate() {
    EachRunning([](Component& component) { component.LateUpdate(); });
}

// Starts those that have not started, also the ones that are enabled on the way, so none is drawn unstarted.
void Scene::EachRunning(void (*notice)(Component&)) {
    const Runtime& runtime = Runtime::Current();
    for (std::size_t i = 0; i < m_running.size(); ++i) {  // the list may grow
        Component& component = *m_running[i];
        if (!component.m_running || (runtime.IsPaused() && !component.m_node->RunsWhilePaused())) continue;
        // The flag is set before the call, so a Start that throws is not repeated. Start may also
        // stop the component, hence the second look at m_running.
        if (!std::exchange(component.m_started, true)) Guard([&] { component.Start(); });
        if (component.m_running) Guard([&] { notice(component); });
    }
}

void Scene::ReleaseDestroyed() {
    // A hook may destroy more, and may look at anything destroyed in this frame: memory goes only after the last.
    std::size_t nodesDone = 0;
    std::size_t componentsDone = 0;
    while (nodesDone < m_deadNodes.size() || componentsDone < m_deadComponents.size()) {
        std::vector<Component*> dead;
        while (componentsDone < m_deadComponents.size()) dead.push_back(m_deadComponents[componentsDone++].get());
        while (nodesDone < m_deadNodes.size()) CollectComponents(*m_deadNodes[nodesDone++], dead);
        for (Component* component : dead) {
            if (component->m_awake) Guard([&] { component->OnDestroy(); });
        }
    }

    // The assignment also clears the flag of those that leave, so that List can take them again.
    // It reads the components, so it must come before they are freed.
    std::erase_if(m_running, [](Component* component) { return !(component->m_listed = component->m_running); });
    std::exchange(m_deadComponents, {});
    std::exchange(m_deadNodes, {});
}

void Scene::NoticePause(bool paused) {
    EachAwake([&](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::NoticeFocus(bool focused) {
    EachAwake([&](Component& component) { component.OnApplicationFocus(focused); });
}

void Scene::NoticeQuit() {
    EachAwake([](Component& component) { component.OnApplicationQuit(); });
}

void Scene::EachAwake(const std::function<void(Component&)>& notice) {
    std::vector<Component*> components;
    CollectComponents(*m_root, components);
    // The list is a snapshot: a notice may switch off or destroy components further on, so each is
    // checked at its turn.
    for (Component* component : components) {
        if (component->m_awake && component->m_node->IsActiveInScene() && component->IsAlive()) {
            Guard([&] { notice(*component); });
        }
    }
}

void Scene::ExpireAll() {
    m_root->ExpireTree();
}

}  // namespace platform

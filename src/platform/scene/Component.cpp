/*
 * Turns a component's enabled flag and its node's activity into Awake, OnEnable and OnDisable.
 * Refresh compares the state that should hold with the one last noted, so calling it again without
 * a change does nothing. Jobs hang on a separate owner object, which lets them end while the
 * component lives on.
 */
#include "platform/scene/Component.h"

#include "platform/runtime/Guard.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace platform {

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    Refresh();
}

void Component::Destroy() {
    if (IsAlive()) m_node->Remove(*this);
}

Job Component::After(Interval interval, Action action) {
    if (!IsAlive() || !m_node->IsActiveInScene()) return {};
    return TheScheduler().After(interval, std::move(action), JobLife());
}

Job Component::Run(Routine routine) {
    if (!IsAlive() || !m_node->IsActiveInScene()) return {};
    return TheScheduler().Run(std::move(routine), JobLife());
}

void Component::CancelJobs() {
    // Ends the jobs started so far; JobLife makes a new owner for later ones.
    m_jobOwner.reset();
}

Life Component::JobLife() {
    if (!m_jobOwner) m_jobOwner = std::make_unique<Object>();
    return m_jobOwner->GetLife();
}

void Component::Refresh() {
    if (!IsAlive()) return;
    if (m_node->IsActiveInScene() && !m_awake) {
        // Set before the call, so that a Refresh from within Awake does not wake it twice.
        m_awake = true;
        try {
            Awake();
        } catch (...) {
            // Half awake, it would work on parts that it never found.
            m_awake = false;
            Destroy();
            throw;
        }
    }

    // Everything is asked anew, since Awake may have destroyed the component or deactivated its
    // node.
    const bool running = IsAlive() && m_awake && m_enabled && m_node->IsActiveInScene();
    if (running == m_running) return;
    m_running = running;
    if (running) TheScene().List(*this);
    Guard([&] { running ? OnEnable() : OnDisable(); });
}

}  // namespace platform

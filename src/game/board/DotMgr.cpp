/*
 * Moves dots between a waiting queue and a list of those in use, making one only when the queue is
 * empty.
 */
#include "game/board/DotMgr.h"

#include <stdexcept>

#include "game/viewkit/TemplateManager.h"

namespace Lumo {

DotCtrl* DotMgr::Spawn() {
    if (m_pool.empty()) {
        platform::Node* node = SDKWrapper::TemplateManager::New(DOT_PATH);
        if (!node) throw std::runtime_error(std::string("template ") + DOT_PATH + " is missing");
        m_pool.emplace_back(node->Get<DotCtrl>());
    }
    m_use.push_back(m_pool.front());
    m_pool.pop_front();
    return m_use.back();
}

void DotMgr::Cycle(DotCtrl* dot) {
    // A second return is ignored; otherwise the dot would be queued twice and handed to two cells.
    if (!dot || std::erase_if(m_use, [&](const DotCtrl* used) { return used == dot; }) == 0) return;
    dot->Rest();
    dot->GetNode()->SetActive(false);
    m_pool.emplace_back(dot);
}

void DotMgr::CycleAll() {
    // Walks a copy, because Cycle erases from m_use.
    for (DotCtrl* dot : std::vector(m_use)) Cycle(dot);
}

}  // namespace Lumo

/*
 * Lends out the node that was returned longest ago and copies the template only when none is free,
 * so the pool grows to the peak in use.
 */
#include "game/collect/CycleMgr.h"

namespace SDKWrapper {

using platform::Node;

Node* CycleMgr::Spawn() {
    if (m_pool.empty()) {
        m_pool.push_back(m_ori->Copy(m_parent));
        m_pool.back()->SetPosition({});
    }
    m_use.push_back(m_pool.front());
    m_pool.pop_front();
    return m_use.back();
}

void CycleMgr::Cycle(Node* item) {
    item->SetActive(false);
    std::erase(m_use, item);
    m_pool.push_back(item);
}

}  // namespace SDKWrapper

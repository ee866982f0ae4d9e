#pragma once

#include <deque>
#include <vector>

#include "platform/scene/Node.h"

namespace SDKWrapper {

/// A pool of copies of one node. Both nodes must outlive it.
class CycleMgr {
public:
    CycleMgr(const platform::Node* ori, platform::Node* parent) : m_ori(ori), m_parent(parent) {}

    /// The caller shows it.
    platform::Node* Spawn();
    /// Hides it until it is spawned again.
    void Cycle(platform::Node* item);
    std::size_t InUse() const { return m_use.size(); }
    const std::vector<platform::Node*>& Used() const { return m_use; }

private:
    const platform::Node* m_ori;
    platform::Node* m_parent;
    std::deque<platform::Node*> m_pool;
    std::vector<platform::Node*> m_use;
};

}  // namespace SDKWrapper

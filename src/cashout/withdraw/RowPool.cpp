#include "cashout/withdraw/RowPool.h"

namespace Torvane::SDK {

using platform::Node;

Node* RowPool::Take() {
    if (pool.empty()) pool.push_back(m_original->Copy(m_parent));
    Node* row = pool.back();
    pool.pop_back();
    row->SetActive(true);
    row->SetSiblingIndex(static_cast<int>(use.size()));
    use.push_back(row);
    return row;
}

void RowPool::Reset() {
    for (Node* row : use) row->SetActive(false);
    pool.insert(pool.end(), use.begin(), use.end());
    use.clear();
}

}  // namespace Torvane::SDK

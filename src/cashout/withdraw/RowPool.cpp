#include "cashout/withdraw/RowPool.h"

namespace Torvane::SDK {

using platform::Node;

Node* RowPool::Take() {
    // A new row goes after every other, so the rows stay in the order of their making and those in use lead.
    if (m_inUse == m_rows.size()) m_rows.push_back(m_original->Copy(m_parent));
    Node* row = m_rows[m_inUse++];
    row->SetActive(true);
    return row;
}

void RowPool::Reset() {
    for (std::size_t i = 0; i < m_inUse; ++i) m_rows[i]->SetActive(false);
    m_inUse = 0;
}

}  // namespace Torvane::SDK

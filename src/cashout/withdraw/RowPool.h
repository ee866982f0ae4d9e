#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace Torvane::SDK {

/// The rows of a list, which are kept for its next filling.
class RowPool {
public:
    RowPool() = default;
    RowPool(platform::Node* original, platform::Node* parent) : m_original(original), m_parent(parent) {}

    /// An active row, placed after those in use, without moving any.
    platform::Node* Take();
    void Reset();

private:
    platform::Node* m_original = nullptr;
    platform::Node* m_parent = nullptr;
    /// In their order among the parent's children; the first `m_inUse` are in use.
    std::vector<platform::Node*> m_rows;
    std::size_t m_inUse = 0;
};

}  // namespace Torvane::SDK

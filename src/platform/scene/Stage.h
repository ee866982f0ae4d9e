#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/scene/Graphic.h"

namespace platform {

/// The scene as it stands on the screen: every active node with its placement, in drawing order.
class Stage {
public:
    struct Entry {
        Node* node = nullptr;
        Placement placement;
        bool onCanvas = false;
        bool tangible = true;
    };

    /// Walks the scene afresh. The entries hold until the next call or the end of the frame.
    const std::vector<Entry>& Survey();
    /// Appends the whole scene to the list.
    void Draw(DrawList& list);

    /// From a node's own coordinates to design pixels from the top left of the screen.
    static Affine ToScreen(const Node& node);
    static Rect ScreenRect(const Node& node) { return ToScreen(node).Bounds(node.LocalRect()); }

private:
    /// The canvas's order, the canvas's place in the tree, the node's sort order, the node's place in the tree.
    using Depth = std::tuple<int, int, int, int>;

    struct Inherited {
        Entry entry;
        Affine toWorld;
        std::uint32_t cullingMask = ~0u;
        int canvasOrder = 0;
        int canvasPlace = 0;
        int sortOrder = 0;
    };

    void Visit(Node& node, const Inherited& parent);

    std::vector<Entry> m_unsorted;
    std::vector<Depth> m_depths;
    std::vector<Entry> m_entries;
};

Stage& TheStage();

}  // namespace platform

#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/draw/DrawList.h"
#include "platform/scene/Graphic.h"

namespace platform {

class Canvas;

/// The scene as it stands on the screen: every active node with its placement, in drawing order.
class Stage {
public:
    struct Entry {
        Node* node = nullptr;
        Placement placement;
        bool onCanvas = false;
        bool tangible = true;
        /// Shown from the next frame on.
        bool held = false;
        /// The innermost sheet it lies on.
        Canvas* sheet = nullptr;
    };

    /// Walks the scene afresh. The entries hold until the next call or the end of the frame.
    const std::vector<Entry>& Survey();
    /// Appends the whole scene to the list, but for what is held back to the next frame.
    void Draw(DrawList& list);
    /// A sheet is closed or hidden. If it was in the picture on show, what was held back to the next frame is drawn
    /// in the next picture all the same, so that no picture has neither the screen that closes nor the one that opens.
    void NoteLeaving(const Canvas& sheet);
    /// The same for a screen on no sheet of its own, which leaves from the picture on show.
    void DrawHeldBackAtOnce();
    /// What the last Draw held back to the next frame.
    const DrawList& HeldBack() const { return m_rehearsal; }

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
    /// Where what is held back is drawn, to be thrown away.
    DrawList m_rehearsal;
    std::int64_t m_frame = 0;
    std::int64_t m_lastPicture = -1;
    /// Through this frame, what is held back is drawn all the same.
    std::int64_t m_drawAllUntil = -1;
};

Stage& TheStage();

}  // namespace platform

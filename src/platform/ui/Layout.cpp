/*
 * Sizes and places child nodes, working from the innermost layout outwards. Each frame the
 * outermost running layout settles: it gathers its children, letting inner layouts settle first,
 * measures the block, fits its own node and then arranges. Inner layouts are settled once more
 * afterwards, since the arranging may have given them a new size. Stack and Grid supply only the
 * measuring and arranging, and the two must agree on cells and spacing.
 */
#include "platform/ui/Layout.h"

#include "platform/resources/Attributes.h"
#include "platform/scene/Graphic.h"

namespace platform {
namespace {

// Where the two anchors differ, the size follows the parent, so this axis is neither resized,
// counted nor moved here.
bool Stretches(const Node& node, int axis) {
    return node.AnchorMin()[axis] != node.AnchorMax()[axis];
}

void Resize(Node& node, Axes axes, Vec2 wanted) {
    Vec2 size = node.Size();
    for (const int axis : {0, 1}) {
        if (Includes(axes, axis) && !Stretches(node, axis)) size[axis] = wanted[axis];
    }
    if (size != node.Size()) node.SetSize(size);
}

}  // namespace

void Layout::Configure(const Attributes& attributes) {
    m_spacing = attributes.Pair("spacing");
    m_padding = attributes.Insets("padding");
    m_align = attributes.Anchor("align");
    m_fit = attributes.AxesOf("fit");
    m_fitChildren = attributes.AxesOf("fitChildren");
}

void Layout::LateUpdate() {
    const Layout* outer = GetNode()->Parent()->Get<Layout>();
    // An inner layout leaves the work to the outer one, whose Gather settles it in the right
    // order. Under an outer one that is not running it must do so itself.
    if (!outer || !outer->IsRunning()) Settle(false);
}

void Layout::Place(const Item& item, const Rect& cell) const {
    Node& node = *item.node;
    // A position is that of the pivot, not of the corner: a size of 40 centred in a cell from 0 to
    // 100 begins at 30, and with a pivot of 0.5 goes to 50.
    const Vec2 wanted = Aligned(item.size, cell).min + item.size * node.Pivot();
    Vec2 position = node.Position();
    for (const int axis : {0, 1}) {
        if (!Stretches(node, axis)) position[axis] = wanted[axis];
    }
    node.SetPosition(position);
}

Rect Layout::Room() const {
    const Rect rect = GetNode()->LocalRect();
    return {rect.min + m_padding.min, rect.max - m_padding.max};
}

void Layout::Settle(bool forced) {
    Gather(forced);
    // Positions are not compared, which is what lets a tween move the children between changes.
    if (!forced && !m_outdated && m_items == m_arranged && Room() == m_arrangedIn) return;

    const Vec2 size = Measure(m_items);
    // Must come before Room is read for arranging, as it changes the node's rectangle.
    Resize(*GetNode(), m_fit, size + m_padding.min + m_padding.max);
    Arrange(m_items, Aligned(size, Room()));
    m_arranged = m_items;
    // Taken after the fitting, or the layout's own resizing would look like a change in the next
    // frame.
    m_arrangedIn = Room();
    m_outdated = false;

    // One that stretches has only now got its size.
    for (Node* child : GetNode()->Children()) {
        // Not forced even in a rebuild: Gather has been through them, and one whose room stayed
        // the same returns early.
        if (auto* inner = child->Get<Layout>(); inner && inner->IsRunning()) inner->Settle(false);
    }
}

void Layout::Gather(bool forced) {
    m_items.clear();
    for (int i = 0; i < GetNode()->ChildCount(); ++i) {
        Node& child = *GetNode()->Child(i);
        if (!child.IsActive()) continue;

        if (auto* inner = child.Get<Layout>()) {
            // Before the child's size is read below, because settling may change it.
            if (inner->IsEnabled()) inner->Settle(forced);
        } else if (auto* graphic = m_fitChildren == Axes::None ? nullptr : child.Get<Graphic>()) {
            Resize(child, m_fitChildren, graphic->PreferredSize());
        }

        // Ones and zeros that blank out stretching axes: a child of 200 by 30 that stretches
        // across counts as 0 by 30. One that stretches both ways is left out and takes no spacing.
        const Vec2 fixed(!Stretches(child, 0), !Stretches(child, 1));
        if (fixed != Vec2{}) m_items.push_back({&child, child.Size() * fixed});
    }
}

Rect Layout::Aligned(Vec2 size, const Rect& room) const {
    // Also holds for a block that is too large: 120 in a room of 100, centred, begins 10 before
    // it.
    const Vec2 corner = room.min + (room.Size() - size) * m_align;
    return {corner, corner + size};
}

void Stack::Configure(const Attributes& attributes) {
    Layout::Configure(attributes);
    // The order of the names matters: a row runs along axis 0, a column along axis 1.
    m_axis = attributes.Choice("direction", {"row", "column"}, m_axis);
}

Vec2 Stack::Measure(const std::vector<Item>& items) const {
    const int across = 1 - m_axis;
    Vec2 size{};
    for (const Item& item : items) {
        // The first item is known by its address and gets no spacing: three of 20 with a spacing
        // of 5 make 70.
        size[m_axis] += item.size[m_axis] + (&item == items.data() ? 0 : Spacing()[m_axis]);
        size[across] = std::max(size[across], item.size[across]);
    }
    return size;
}

void Stack::Arrange(const std::vector<Item>& items, const Rect& block) const {
    Rect cell = block;
    for (const Item& item : items) {
        // Along the axis a cell is just as long as its item; across, it spans the block, and there
        // the alignment shows. As y points up, a column starts at the top edge and works down.
        if (m_axis == 0) {
            cell.max.x = cell.min.x + item.size.x;
            Place(item, cell);
            cell.min.x = cell.max.x + Spacing().x;
        } else {
            cell.min.y = cell.max.y - item.size.y;
            Place(item, cell);
            cell.max.y = cell.min.y - Spacing().y;
        }
    }
}

void Grid::Configure(const Attributes& attributes) {
    Layout::Configure(attributes);
    m_cell = attributes.Pair("cell");
    m_columns = attributes.Integer("columns");
    if (m_columns < 0) attributes.Fail("columns", "is negative");
}

Vec2 Grid::Measure(const std::vector<Item>& items) const {
    // Without items the number of columns would be 0, and the division below would fail.
    if (items.empty()) return {};
    const Vec2 cell = CellSize(items);
    const int count = static_cast<int>(items.size());
    const int columns = std::min(Columns(cell), count);
    // Rows are rounded up: 7 items in 3 columns make 3. Cells of 50 with a spacing of 10 are then
    // 3 * 60 - 10 = 170 wide.
    return Vec2(columns, (count + columns - 1) / columns) * (cell + Spacing()) - Spacing();
}

void Grid::Arrange(const std::vector<Item>& items, const Rect& block) const {
    const Vec2 cell = CellSize(items);
    const int columns = Columns(cell);
    const Vec2 first{block.min.x, block.max.y - cell.y};
    for (int i = 0; i < std::ssize(items); ++i) {
        // Item 4 of a grid with 3 columns goes to column 1 of the second row, one step right and
        // one down.
        const Vec2 corner = first + Vec2(i % columns, -(i / columns)) * (cell + Spacing());
        Place(items[i], {corner, corner + cell});
    }
}

Vec2 Grid::CellSize(const std::vector<Item>& items) const {
    if (m_cell != Vec2{}) return m_cell;
    Vec2 cell{};
    // Width and height may come from different children: 40 by 20 and 30 by 50 give 40 by 50.
    for (const Item& item : items) cell = {std::max(cell.x, item.size.x), std::max(cell.y, item.size.y)};
    return cell;
}

int Grid::Columns(Vec2 cell) const {
    if (m_columns > 0) return m_columns;
    // A room fitted to its columns holds them exactly, and a tiny rounding error would otherwise
    // lose the last one.
    constexpr float kRounding = 0.01f;
    const float pitch = std::max(cell.x + Spacing().x, 1.f);
    return std::max(1, static_cast<int>((Room().Size().x + Spacing().x + kRounding) / pitch));
}

}  // namespace platform

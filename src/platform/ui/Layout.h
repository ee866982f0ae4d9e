#pragma once

#include <vector>

#include "platform/base/Axes.h"
#include "platform/scene/Node.h"

namespace platform {

/// Places the active children of its node, at the end of each frame in which they or their sizes changed; between
/// such changes a tween may move them. A child is left alone along an axis on which it stretches.
class Layout : public Component {
public:
    /// At once, with the layouts of the children, for code that needs the sizes now.
    void Rebuild() { Settle(true); }

protected:
    struct Item {
        Node* node = nullptr;
        Vec2 size{};

        bool operator==(const Item&) const = default;
    };

    void Configure(const Attributes& attributes) override;
    void OnEnable() override { m_outdated = true; }
    void LateUpdate() override;

    /// The size of the block that the items make together.
    virtual Vec2 Measure(const std::vector<Item>& items) const = 0;
    virtual void Arrange(const std::vector<Item>& items, const Rect& block) const = 0;

    /// Puts the item into the cell, aligned as the block is in the node.
    void Place(const Item& item, const Rect& cell) const;
    Vec2 Spacing() const { return m_spacing; }
    /// The node's rectangle within the padding.
    Rect Room() const;

private:
    void Settle(bool forced);
    void Gather(bool forced);
    Rect Aligned(Vec2 size, const Rect& room) const;

    Vec2 m_spacing{};
    Rect m_padding;
    Vec2 m_align{0.5f, 0.5f};
    Axes m_fit = Axes::None;
    Axes m_fitChildren = Axes::None;

    std::vector<Item> m_items;
    std::vector<Item> m_arranged;
    Rect m_arrangedIn;
    bool m_outdated = true;
};

/// A column from the top down, or a row from left to right.
class Stack : public Layout {
protected:
    void Configure(const Attributes& attributes) override;
    Vec2 Measure(const std::vector<Item>& items) const override;
    void Arrange(const std::vector<Item>& items, const Rect& block) const override;

private:
    int m_axis = 1;
};

/// Equal cells, filled row by row from the top left.
class Grid : public Layout {
protected:
    void Configure(const Attributes& attributes) override;
    Vec2 Measure(const std::vector<Item>& items) const override;
    void Arrange(const std::vector<Item>& items, const Rect& block) const override;

private:
    Vec2 CellSize(const std::vector<Item>& items) const;
    int Columns(Vec2 cell) const;

    /// Zero stands for the largest child.
    Vec2 m_cell{};
    /// Zero stands for as many as fit.
    int m_columns = 0;
};

}  // namespace platform

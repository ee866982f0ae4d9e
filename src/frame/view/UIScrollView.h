#pragma once

#include <deque>

#include "frame/events/GameEventQuorin.h"

namespace Torvane::SDK {

enum class eMoveDir { Horizontal, Vertical };

/// The arguments are a data index and a node: `args[0].AsInt()` and `*args[1].Get<Node*>()`.
enum class eUIScrollViewEvent {
    InitItem,    ///< the node is a cell to fill, which still holds its item if an earlier InitItem had filled it
    UpdateItem,  ///< the node is the cell's first child; on the last line the index may lie beyond the data
    DragTop,     ///< never raised
    DragDown,    ///< never raised
};

/// A list of any length on a fixed number of cells, which move from one end to the other as it scrolls. It sits
/// beside a ScrollView, whose first child holds the cells.
class UIScrollView : public GameEventQuorin {
public:
    /// A vertical list has `lineNum` cells in a row and builds `colNum` rows; a horizontal one builds `lineNum`
    /// columns of `colNum` cells. `padding` lies before the first line and after the last.
    void InitScrollViewStyle(eMoveDir direction, float padding, int lineNum, int colNum, float cellWidth,
                             float cellHeight);
    /// Starts over with `count` items.
    void InitItem(int count);
    /// Starting in the middle is not supported: this does nothing.
    void InitItem(int /*count*/, int /*startIndex*/) {}
    /// Changes the length and leaves the cells as they are.
    void SetMaxCount(int count);
    void Reset();

    platform::Vec2 CellRect() const { return {Cell_Width, Cell_Height}; }

protected:
    void Awake() override { InitScrollView(); }
    void Update() override;

private:
    void InitScrollView();
    platform::Node* CellAt(int childIndex) const;
    bool RecycleForward();
    bool RecycleBackward();
    void Reuse(platform::Node& cell, int index);
    void Place(platform::Node& cell, int index) const;

    bool IsVertical() const { return mDirection == eMoveDir::Vertical; }
    /// Along the scrolling axis.
    float CellSize() const { return IsVertical() ? Cell_Height : Cell_Width; }
    int CellsPerLine() const { return std::max(1, IsVertical() ? mLineNum : mColumnsNum); }
    /// How far the content has moved since the last recycling step; negative when forwards.
    float Drift() const;

    eMoveDir mDirection = eMoveDir::Vertical;
    float mPadding = 0;
    int mLineNum = 1;
    int mColumnsNum = 10;
    float Cell_Width = 0;
    float Cell_Height = 0;

    /// Empty in a list that lacks its parts, which then does nothing.
    platform::Ref<platform::Node> mPanel;
    /// In the order in which they are shown.
    std::deque<platform::Ref<platform::Node>> mItemList;
    int mAllCount = 0;
    /// The data index after that of the last cell.
    int mIndex = 0;
    /// The scroll position at the last recycling step: 0 or below.
    float mPrePos = 0;
    float mMaxPos = 0;
};

}  // namespace Torvane::SDK

/*
 * Shows a long list on few cells by moving those that scroll out of sight to the other end.
 * InitItem resets the list, sizes the panel, then places and announces the first cells; from then
 * on Update compares the panel's position with mPrePos and recycles whole lines. mItemList holds
 * the cells in shown order, and mIndex is the data index after the last of them, so both must
 * change together.
 */
#include "frame/view/UIScrollView.h"

#include "frame/log/NXDebug.h"
#include "platform/text/Numbers.h"
#include "platform/ui/ScrollView.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

// Place counts x to the right and y downwards as negative, which holds only with anchors and pivot
// in this corner.
void PinToTopLeft(Node& node) {
    constexpr Vec2 kTopLeft{0, 1};
    node.SetAnchors(kTopLeft, kTopLeft);
    node.SetPivot(kTopLeft);
}

}  // namespace

void UIScrollView::InitScrollViewStyle(eMoveDir direction, float padding, int lineNum, int colNum, float cellWidth,
                                       float cellHeight) {
    mDirection = direction;
    mPadding = padding;
    mLineNum = lineNum;
    mColumnsNum = colNum;
    Cell_Width = cellWidth;
    Cell_Height = cellHeight;
    InitScrollView();
}

void UIScrollView::InitScrollView() {
    ScrollView* scrollRect = GetNode()->Get<ScrollView>();
    if (!scrollRect) return NXDebug::Log("ScrollRect is null");
    scrollRect->SetScrollAxes(IsVertical() ? Axes::Y : Axes::X);
    // Leftover speed would carry the panel away from the start that Reset sets.
    scrollRect->StopGliding();

    if (GetNode()->ChildCount() == 0) return NXDebug::Log("panel is null");
    mPanel = GetNode()->Child(0);
    PinToTopLeft(*mPanel);
    Reset();
}

void UIScrollView::Reset() {
    mItemList.clear();
    mAllCount = 0;
    mIndex = 0;
    mPrePos = 0;
    if (!mPanel) return;
    // Cells are hidden, not destroyed, so that CellAt can hand them out again.
    for (Node* cell : mPanel->Children()) cell->SetActive(false);
    mPanel->SetAnchoredPosition({});
}

void UIScrollView::InitItem(int count) {
    InitScrollView();
    // Must follow InitScrollView, whose Reset sets mAllCount to 0, and precede the loop, which is
    // bounded by it.
    SetMaxCount(count);
    while (mPanel && mIndex < std::min(mLineNum * mColumnsNum, mAllCount)) {
        Node* cell = CellAt(mIndex);
        cell->SetActive(true);
        Place(*cell, mIndex);
        mItemList.push_back(cell);
        DispatchEvent(eUIScrollViewEvent::InitItem, {mIndex, cell});
        ++mIndex;
    }
}

void UIScrollView::SetMaxCount(int count) {
    if (!mPanel) return;
    mAllCount = count;
    // Rounds up to whole lines: 10 items at 3 in a row make (10 + 2) / 3 = 4 lines. With cells 100
    // high and a padding of 20, the length is 440 and mMaxPos 420.
    const int lines = (count + CellsPerLine() - 1) / CellsPerLine();
    const float length = static_cast<float>(lines) * CellSize() + 2 * mPadding;
    const Vec2 line = CellRect() * static_cast<float>(CellsPerLine());
    mPanel->SetSize(IsVertical() ? Vec2(line.x, length) : Vec2(length, line.y));
    mMaxPos = length - mPadding;
}

Node* UIScrollView::CellAt(int childIndex) const {
    if (childIndex < mPanel->ChildCount()) return mPanel->Child(childIndex);
    Node* cell = Node::Create(std::to_string(childIndex + 1), mPanel);
    PinToTopLeft(*cell);
    cell->SetSize(CellRect());
    return cell;
}

void UIScrollView::Update() {
    // A fling or a turn of the wheel may pass several lines in one frame.
    while (mPanel && !mItemList.empty() && (RecycleForward() || RecycleBackward())) {
    }
}

float UIScrollView::Drift() const {
    const Vec2 position = mPanel->AnchoredPosition();
    // Scrolling down raises y, hence the sign: at y = 250 with mPrePos at -100, the drift is -150.
    return (IsVertical() ? -position.y : position.x) - mPrePos;
}

// The drift is kept between one and two cells, so a spare line waits behind what is in sight.
bool UIScrollView::RecycleForward() {
    // With cells of 100, a drift of -210 recycles one line and becomes -110, which is still too
    // far for RecycleBackward, so the two don't undo each other.
    if (Drift() >= -2 * CellSize() || mPrePos <= -mMaxPos || mIndex >= mAllCount) return false;
    mPrePos -= CellSize();
    for (int i = 0; i < CellsPerLine() && !mItemList.empty(); ++i) {
        mItemList.push_back(mItemList.front());
        mItemList.pop_front();
        // The index also advances past the end of the data on a partly filled last line, so that
        // stepping back can subtract whole lines.
        Reuse(*mItemList.back(), mIndex++);
    }
    return true;
}

bool UIScrollView::RecycleBackward() {
    if (Drift() <= -CellSize() || RoundToInt(mPrePos) >= 0) return false;
    mPrePos += CellSize();
    for (int i = 0; i < CellsPerLine() && !mItemList.empty(); ++i) {
        mItemList.push_front(mItemList.back());
        mItemList.pop_back();
        // With 12 cells showing 3 to 14, mIndex is 15: it drops to 14, and 14 - 12 = 2 is the item
        // before the first.
        Reuse(*mItemList.front(), --mIndex - static_cast<int>(mItemList.size()));
    }
    return true;
}

void UIScrollView::Reuse(Node& cell, int index) {
    Place(cell, index);
    DispatchEvent(eUIScrollViewEvent::UpdateItem, {index, cell.ChildCount() > 0 ? cell.Child(0) : nullptr});
}

void UIScrollView::Place(Node& cell, int index) const {
    const int lineIndex = index / CellsPerLine();
    const float along = CellSize() * static_cast<float>(lineIndex) + mPadding;
    const Vec2 across = CellRect() * static_cast<float>(index % CellsPerLine());
    cell.SetPosition(IsVertical() ? Vec2(across.x, -along) : Vec2(along, -across.y));
}

}  // namespace Torvane::SDK

/*
 * Fills the row's bubbles and ties them to the panel, which blocks taps while it is playing and
 * shows the reward that a bubble yields.
 */
#include "cashout/pieces/BubbleItemView.h"

#include "cashout/pieces/WinBigPrizesView.h"

namespace Torvane::SDK {

bool BubbleItem::TakesTaps() const {
    return !WinBigPrizesView::ins()->IsPlaying();
}

void BubbleItem::ShowReward(const AccountData& record) {
    WinBigPrizesView::ins()->ShowAccountView(record);
}

void BubbleItemView::_Init() {
    // Collected once, so bubbles added later are not filled.
    m_BubbleItems = CellsOf<BubbleItem>(*Find("m_BubbleItems"));
}

void BubbleItemView::_RefreshData(const BubbleData& data) {
    FillCells(m_BubbleItems, data.bubbleItemDatas);
}

bool BubbleItemView::IsBusy() const {
    return std::ranges::any_of(m_BubbleItems, &BubbleItem::IsBusy);
}

}  // namespace Torvane::SDK

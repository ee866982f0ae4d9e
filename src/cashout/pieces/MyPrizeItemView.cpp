/*
 * Shows the prizes with the pieces collected of them, one row per record, copied from a pattern
 * node. The list hands a record to its row, which keeps a copy, fills the texts, the picture and
 * the bar, and passes that copy on when the row is tapped.
 */
#include "cashout/pieces/MyPrizeItemView.h"

#include "cashout/pieces/TvFragmentWebRequestManager.h"
#include "cashout/pieces/WinBigPrizesView.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;

constexpr float kFillSeconds = 0.5f;

void MyPrizeItem::_Init() {
    GetNode()->Get<Button>()->onClick.Add(this, &MyPrizeItem::OnTap);
}

void MyPrizeItem::_RefreshData(const MyPrizeItemData& data) {
    m_MyPrizeItemData = data;
    Find<Text>("m_ItemName")->SetText(data.name);
    Find<Text>("m_CurrentCount")->SetText(NumberText(data.currentcount));
    Find<Text>("m_MaxCount")->SetText("/" + NumberText(data.maxcount));
    FittedPicture::On(Find("m_Image"))->Load(data.img_drs);

    // A maximum of 0 gives an empty bar rather than a division by zero. The casts keep the
    // fraction: 3 of 12 gives 0.25, where whole numbers would give 0.
    const float share =
        data.maxcount > 0 ? static_cast<float>(data.currentcount) / static_cast<float>(data.maxcount) : 0;
    FillTo(Find<Image>("bar/m_Slider"), share, kFillSeconds);
}

void MyPrizeItem::OnTap() {
    if (!TvFragmentWebRequestManager::CheckCampaign()) return;
    TvFragmentWebRequestManager::Track("Fragments_myprize_click");
    WinBigPrizesView::ins()->ShowGetPrizeItemView(m_MyPrizeItemData);
}

void MyPrizeItemView::_RefreshData(const MyPrizeData& data) {
    const Node* pattern = Find("m_Item");
    Node* rows = Find("m_content");
    // The rows of an earlier refresh go first, or the new ones would be added below them.
    rows->DestroyChildren();
    for (const MyPrizeItemData& prize : data.myPrizeItemDatas) pattern->Copy(rows)->Get<MyPrizeItem>()->ShowWith(prize);
}

}  // namespace Torvane::SDK

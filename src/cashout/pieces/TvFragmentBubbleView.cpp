/*
 * Lets one bubble drift inside a box and shows the notice of its reward. `Awake` picks a random
 * place and heading, and `Update` moves the bubble and turns it at the edges. A settled reward
 * comes back through `ShowAccount`, and claiming it closes the window by way of the controller,
 * which then plans the next bubble.
 */
#include "cashout/pieces/TvFragmentBubbleView.h"

#include "cashout/pieces/TvFragmentBubbleController.h"
#include "cashout/pieces/TvFragmentWebRequestManager.h"
#include "core/ads/AdAdapter.h"
#include "frame/interaction/Drift.h"
#include "frame/view/Global.h"
#include "platform/resources/Attributes.h"

namespace Torvane::SDK {

using namespace platform;

void TvBubbleItem::OnPicked() {
    Global::GetController<TvFragmentBubbleController>().SetViewLayer();
}

void TvBubbleItem::ShowReward(const AccountData& record) {
    TvFragmentBubbleView::ins()->ShowAccount(record);
}

void BubbleAccountItemView::OnClaim() {
    AdAdapter::HideBanner();
    _Close();
    Global::GetController<TvFragmentBubbleController>().CloseWindow();
}

TvFragmentBubbleView* TvFragmentBubbleView::ins() {
    return Slot<Ref<TvFragmentBubbleView>>();
}

void TvFragmentBubbleView::Configure(const Attributes& attributes) {
    minX = attributes.Number("minX");
    minY = attributes.Number("minY");
    maxX = attributes.Number("maxX");
    maxY = attributes.Number("maxY");
}

void TvFragmentBubbleView::Awake() {
    // A later view takes this place over, and `ins` then returns that one.
    Slot<Ref<TvFragmentBubbleView>>() = this;
    mItem = Find<TvBubbleItem>("BubbleItem");
    m_AccountItemView = Find<BubbleAccountItemView>("AccountItemView ");

    // Needs the limits that `Configure` reads. With all four still at 0 the box would be a single
    // point and the bubble would have no room to move.
    move = Drift::Course(Drift::RandomHeading(), {{minX, minY}, {maxX, maxY}});
    const float x = TheRandom().Between(minX, maxX);
    const float y = TheRandom().Between(minY, maxY);
    mItem->GetNode()->SetPosition({x, y});
}

void TvFragmentBubbleView::Update() {
    Node* bubble = mItem->GetNode();
    // Scaled by the frame's time, so the speed doesn't depend on the frame rate: at 2 units a
    // second, a frame of 0.02 seconds moves the bubble by 0.04.
    bubble->SetWorldPosition(bubble->WorldPosition() + move * TheClock().DeltaTime());
    // The step is made in world coordinates, but the box is compared with the local position. This
    // follows the step so that the new position decides the heading for the next frame.
    move = Drift::Bounced(move, bubble->Position(), {{minX, minY}, {maxX, maxY}});
}

void TvFragmentBubbleView::Show(const BubbleItemData& data) {
    mItem->ShowWith(data);
}

void TvFragmentBubbleView::_RefreshData(const BubbleItemData& data) {
    mItem->_RefreshData(data);
}

void TvFragmentBubbleView::ShowAccount(const AccountData& record) {
    m_AccountItemView->ShowWith(record);
    TvFragmentWebRequestManager::ShowBanner();
}

void TvFragmentBubbleView::HideItem() {
    mItem->_Close();
}

}  // namespace Torvane::SDK

#include "cashout/pieces/TvFragmentBubbleView.h"

#include <cmath>

#include "cashout/pieces/TvFragmentBubbleController.h"
#include "cashout/pieces/TvFragmentWebRequestManager.h"
#include "core/ads/AdAdapter.h"
#include "frame/view/Global.h"
#include "platform/resources/Attributes.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

/// A whole number in this range, divided by pi, is the first heading in radians.
constexpr int kFirstHeading = 30;
constexpr int kHeadingLimit = 80;

float Bounced(float speed, float position, float min, float max) {
    if (position < min) return std::abs(speed);
    return position > max ? -std::abs(speed) : speed;
}

}  // namespace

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
    Slot<Ref<TvFragmentBubbleView>>() = this;
    mItem = Find<TvBubbleItem>("BubbleItem");
    m_AccountItemView = Find<BubbleAccountItemView>("AccountItemView ");

    const float heading =
        static_cast<float>(TheRandom().Below(kFirstHeading, kHeadingLimit)) / std::numbers::pi_v<float>;
    move = {std::cos(heading), std::sin(heading)};
    const float x = TheRandom().Between(minX, maxX);
    const float y = TheRandom().Between(minY, maxY);
    mItem->GetNode()->SetPosition({x, y});
}

void TvFragmentBubbleView::Update() {
    Node* bubble = mItem->GetNode();
    bubble->SetWorldPosition(bubble->WorldPosition() + move * TheClock().DeltaTime());
    const Vec2 position = bubble->Position();
    move = {Bounced(move.x, position.x, minX, maxX), Bounced(move.y, position.y, minY, maxY)};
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

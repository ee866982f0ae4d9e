/*
 * Shows a long list of data through a few reused items. SetData builds the scroll content on its
 * first call and refreshes; scrolling refreshes again only when the start index changes. Geometry
 * and the pool of items come from the subclass, while clicks are matched against the same
 * positions that the layout uses.
 */
#include "game/viewkit/IUListView.h"

#include "platform/graphics/Image.h"
#include "platform/resources/Attributes.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ScrollView.h"

namespace SDKWrapper {

using namespace platform;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Color kMaskColor{1, 1, 1, 5 / 255.f};

}  // namespace

void IUListView::Configure(const Attributes& attributes) {
    layout = attributes.Choice("layout", {"Vertical", "Horizontal"}, layout);
    spacing = attributes.Pair("spacing");
    needMask = attributes.Flag("needMask");
}

void IUListView::Init() {
    scrollRect = Find<ScrollView>("");
    scrollRect->onValueChanged.Add(this, &IUListView::OnValueChanged);
    scrollRect->SetScrollAxes(layout == Layout::Vertical ? Axes::Y : Axes::X);

    content = Node::Create("content", GetNode());
    content->SetPivot({0, 0});
    content->SetAnchors({0, 0}, {0, 0});
    scrollRect->SetContent(content);
    scrollRectSize = GetNode()->Size();

    if (!needMask) return;
    GetNode()->Add<Image>()->SetColor(kMaskColor);
    GetNode()->SetClips(true);
}

void IUListView::SetData(std::vector<std::any> data) {
    if (!std::exchange(initialized, true)) Init();
    lstData = std::move(data);
    RefreshListView();
}

int IUListView::GetDataCount() const {
    return initialized ? static_cast<int>(lstData.size()) : 1;
}

int IUListView::GetCurrentShowItemNum() const {
    // Near the end fewer data remain: with room for 7, 20 data and a start at 15, 5 items are
    // shown.
    return std::min(GetMaxShowItemNum(), static_cast<int>(lstData.size()) - GetStartIndex());
}

void IUListView::RefreshListView() {
    // The size is set first because a start index may depend on it, as in UListView's horizontal
    // lists.
    content->SetSize(GetContentSize());
    lastStartInex = GetStartIndex();
    for (int place = 0; place < GetCurrentShowItemNum(); ++place) {
        const int index = lastStartInex + place;
        Node* item = GetItemObject(place);
        if (item->Parent() != content) item->SetParent(content);
        item->SetAnchors(kCentre, kCentre);
        item->SetPivot(kCentre);
        item->SetAnchoredPosition(GetItemAnchorPos(index));
        item->SetScale(1);
        item->Find<IUListItemView>("")->SetData(lstData[index], onClickListener);
    }
    HideNonuseableItems();

    // With 20 data and room for 7 there are 15 steps: start 0 reports 1/15 and start 14 reports 1.
    const float steps = std::max(1, GetDataCount() - GetMaxShowItemNum() + 2);
    OnProgress(std::clamp((lastStartInex + 1) / steps, 0.f, 1.f));
}

void IUListView::OnValueChanged() {
    if (GetStartIndex() != lastStartInex) RefreshListView();
}

void IUListView::OnPointerClick(const PointerEvent& eventData) {
    if (!initialized || scrollRect->IsDragging()) return;
    // Moves the pointer's origin to the content's centre, from which item positions are measured.
    const Vec2 point = eventData.local - content->Position() - content->LocalRect().Centre();
    const int start = GetStartIndex();
    for (int index = start; index < start + GetCurrentShowItemNum(); ++index) {
        if (Rect::Around(GetItemAnchorPos(index), GetItemSize(index)).Contains(point)) return OnClick(index);
    }
}

void IUListView::Goto(int index, float duration) {
    // Empty data must stop here, since ScrollShareOf divides by the count.
    if (!initialized || lstData.empty()) return;
    const auto scrollTo = [this](float share) { scrollRect->SetVerticalNormalizedPosition(share); };
    // An earlier scroll would otherwise keep moving the list after this one has set its aim.
    m_scrolling.Kill();
    if (duration <= 0) return scrollTo(ScrollShareOf(index));
    m_scrolling = TweenValue(this, scrollRect->NormalizedPosition().y, ScrollShareOf(index), duration, scrollTo);
}

float IUListView::ScrollShareOf(int index) const {
    const int inSight = GetMaxShowItemNum();
    const int count = GetDataCount();
    // With 20 data and room for 6, indexes below 3 go to one end and those above 17 to the other.
    if (inSight / 2 > index) return 0;
    if (index > count - inSight / 2) return 1;
    // The share runs over the content less one view, so the aim moves by up to half a view towards the nearer end.
    const int aim = index + (index - count / 2) * inSight / count;
    // In that list index 15 gets the aim 16; with items 100 high and no spacing, that is 1600 of
    // 2000, or 0.8.
    return std::clamp(GetItemSize(aim).y * aim / std::max(1.f, GetContentSize().y), 0.f, 1.f);
}

}  // namespace SDKWrapper

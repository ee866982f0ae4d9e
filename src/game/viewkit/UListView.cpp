/*
 * Derives the whole layout of a list of equal items from one pitch, the item's size plus spacing
 * along the scrolling axis. Init measures a sample for this, once the base has made the content
 * node that items are created under. Items are made when a place is first needed, then switched on
 * and off.
 */
#include "game/viewkit/UListView.h"

#include <stdexcept>

#include "game/viewkit/TemplateManager.h"
#include "platform/resources/Attributes.h"
#include "platform/text/Numbers.h"

namespace SDKWrapper {

using namespace platform;

void UListView::Configure(const Attributes& attributes) {
    IUListView::Configure(attributes);
    itemTemplate = attributes.String("itemTemplate");
    alignment = attributes.Choice("alignment", {"Left", "Mid", "Right", "Top", "Bottom"}, alignment);
}

void UListView::Init() {
    IUListView::Init();
    Node* sample = NewItem();
    // The sample is measured with an empty value, so an override of GetItemSize has to cope with
    // one.
    itemSize = sample->Find<IUListItemView>("")->GetItemSize({});
    sample->Destroy();
}

Node* UListView::NewItem() const {
    Node* item = TemplateManager::New(itemTemplate, content);
    if (!item) throw std::runtime_error("the list " + GetNode()->Path() + " has no item template " + itemTemplate);
    return item;
}

float UListView::Pitch() const {
    // At least 1, because the pitch is used as a divisor.
    return std::max(1.f, (itemSize + spacing)[Axis()]);
}

int UListView::GetMaxShowItemNum() const {
    // A view of 500 with a pitch of 120 gives 5 + 1; the extra item covers a partly scrolled
    // position.
    return CeilToInt(scrollRectSize[Axis()] / Pitch()) + 1;
}

Vec2 UListView::GetContentSize() const {
    Vec2 size = scrollRectSize;
    // No gap follows the last item: 10 items of 100 with spacing 20 take 1180.
    size[Axis()] = lstData.empty() ? 0 : Pitch() * GetDataCount() - spacing[Axis()];
    return size;
}

int UListView::GetStartIndex() const {
    if (!content) return 0;
    const Vec2 position = content->AnchoredPosition();
    const float outOfSight =
        layout == Layout::Vertical ? -position.y : position.x + content->Size().x - scrollRectSize.x;
    // A vertical content at -250 with a pitch of 120 starts at index 2; pulled past its start, it
    // stays at 0.
    const int index = std::max(0, TruncateToInt(outOfSight / Pitch()));
    return index < GetDataCount() ? index : 0;
}

Vec2 UListView::GetItemAnchorPos(int index) const {
    // In that list of 1180, a vertical layout puts index 0 at -540 and index 9 at 540.
    const Vec2 edge = (GetContentSize() - itemSize) / 2.f;
    const auto side = [this](Alignment high, Alignment low) { return (alignment == high) - (alignment == low); };
    if (layout == Layout::Vertical) return {edge.x * side(Alignment::Left, Alignment::Right), index * Pitch() - edge.y};
    return {edge.x - index * Pitch(), edge.y * side(Alignment::Top, Alignment::Bottom)};
}

Node* UListView::GetItemObject(int index) {
    // A refresh asks for places in rising order, so a missing one is the next to append.
    if (index >= std::ssize(lstItems)) return lstItems.emplace_back(NewItem());
    lstItems[index]->SetActive(true);
    return lstItems[index];
}

void UListView::HideNonuseableItems() {
    for (int place = GetCurrentShowItemNum(); place < std::ssize(lstItems); ++place) lstItems[place]->SetActive(false);
}

}  // namespace SDKWrapper

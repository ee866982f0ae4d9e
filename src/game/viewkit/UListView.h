#pragma once

#include <string>

#include "game/viewkit/IUListView.h"

namespace SDKWrapper {

/// A list whose items are all of one template and size. In a template: `itemTemplate` (its path) and `alignment`.
class UListView : public IUListView {
public:
    /// Across the list. It is mirrored, as the list's order is: `Left` is the content's right edge.
    enum class Alignment { Left, Mid, Right, Top, Bottom };

    void Init() override;
    int GetMaxShowItemNum() const override;
    platform::Vec2 GetContentSize() const override;
    platform::Vec2 GetItemAnchorPos(int index) const override;
    int GetStartIndex() const override;
    platform::Node* GetItemObject(int index) override;
    void HideNonuseableItems() override;
    platform::Vec2 GetItemSize(int) const override { return itemSize; }

    std::string itemTemplate;
    Alignment alignment = Alignment::Mid;

protected:
    void Configure(const platform::Attributes& attributes) override;

private:
    int Axis() const { return layout == Layout::Vertical ? 1 : 0; }
    /// From one item to the next.
    float Pitch() const;
    platform::Node* NewItem() const;

    /// Item k shows the data at the start index plus k.
    std::vector<platform::Node*> lstItems;
    platform::Vec2 itemSize{};
};

}  // namespace SDKWrapper

#pragma once

#include <any>
#include <vector>

#include "platform/input/PointerTarget.h"
#include "platform/tween/Tween.h"

namespace platform {
class ScrollView;
}

namespace SDKWrapper {

using ItemListener = platform::Handler<const std::any&>;

/// On each item of a list. The same one shows other data as the list scrolls.
class IUListItemView : public platform::Component {
public:
    virtual void SetData(const std::any& data, const ItemListener& onClickListener) = 0;
    virtual platform::Vec2 GetItemSize(const std::any& /*data*/) const { return rectTransform()->Size(); }

    platform::Node* rectTransform() const { return GetNode(); }
};

/// A list that has items only for the data in sight. It needs a ScrollView on its node. Index 0 is at the bottom, or
/// at the right end. In a template: `layout` (`Vertical`, `Horizontal`), `spacing`, `needMask`.
class IUListView : public platform::PointerTarget {
public:
    enum class Layout { Vertical, Horizontal };

    void SetData(std::vector<std::any> data);
    /// The items get it at the next refresh.
    void SetOnClickListener(ItemListener listener) { onClickListener = std::move(listener); }
    /// Scrolls a vertical list until that index is in sight.
    void Goto(int index, float duration);

    void OnPointerClick(const platform::PointerEvent& eventData) override;
    virtual void Init();
    virtual void OnClick(int /*index*/) {}
    /// After each refresh, with how far the list has been scrolled, from 0 to 1.
    virtual void OnProgress(float /*progress*/) {}
    /// 1 until there are data.
    virtual int GetDataCount() const;
    virtual int GetMaxShowItemNum() const = 0;
    virtual platform::Vec2 GetContentSize() const = 0;
    /// From the content's centre.
    virtual platform::Vec2 GetItemAnchorPos(int index) const = 0;
    virtual int GetStartIndex() const = 0;
    /// Counts the items in sight, not the data.
    virtual platform::Node* GetItemObject(int index) = 0;
    virtual void HideNonuseableItems() = 0;
    virtual platform::Vec2 GetItemSize(int index) const = 0;

    int GetCurrentShowItemNum() const;

    Layout layout = Layout::Vertical;
    platform::Vec2 spacing{};
    bool needMask = false;

protected:
    void Configure(const platform::Attributes& attributes) override;

    platform::ScrollView* scrollRect = nullptr;
    bool initialized = false;
    platform::Node* content = nullptr;
    platform::Vec2 scrollRectSize{};
    int lastStartInex = 0;
    std::vector<std::any> lstData;
    ItemListener onClickListener;

private:
    void RefreshListView();
    void OnValueChanged();
    float ScrollShareOf(int index) const;

    platform::Tween m_scrolling;
};

}  // namespace SDKWrapper

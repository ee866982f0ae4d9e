#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace SDKWrapper {

/// A node of the tree that the game's own screens form under RewardCanvas, apart from the SDK's layered views.
class iView : public platform::Component {
public:
    virtual void RemoveSubview(iView* view) = 0;
    virtual void AddSubview(iView* view) = 0;
    virtual void Remove() = 0;
    virtual void SetParent(iView* view) = 0;
    virtual iView* GetParent() const = 0;
    virtual platform::Node* GetViewObject() const = 0;
};

/// The one body of every BaseView<T>.
class TreeView : public iView {
public:
    void AddSubview(iView* view) override;
    /// Does nothing without a parent.
    void Remove() override;
    void SetParent(iView* view) override { parent = view; }
    iView* GetParent() const override { return parent; }
    platform::Node* GetViewObject() const override { return GetNode(); }
    /// Destroys the view, and tells `Events::onRewardViewUpdate` whether it was the last.
    void RemoveSubview(iView* view) override;

    const std::vector<platform::Ref<iView>>& GetSubViews() const { return subviews; }
    /// For `Run(Delay(1, action))`; the wait is in scaled time.
    static platform::Routine Delay(float duration, platform::Action action);

protected:
    std::vector<platform::Ref<iView>> subviews;
    platform::Ref<iView> parent;
};

/// The base of the screen T, which `RewardCanvas::AddView<T>` makes from the template "RewardViews/T".
template <class T>
class BaseView : public TreeView {};

}  // namespace SDKWrapper

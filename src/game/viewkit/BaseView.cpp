/*
 * Keeps the tree of views and the tree of scene nodes in step: adding links both, and removal goes
 * through the parent.
 */
#include "game/viewkit/BaseView.h"

#include "game/adapter/Events.h"

namespace SDKWrapper {

using namespace platform;

void TreeView::AddSubview(iView* view) {
    subviews.emplace_back(view);
    view->SetParent(this);
    view->GetViewObject()->SetParent(GetViewObject());
}

void TreeView::Remove() {
    if (parent) parent->RemoveSubview(this);
}

void TreeView::RemoveSubview(iView* view) {
    if (!view || !view->IsAlive()) return;
    view->GetViewObject()->Destroy();
    // The removed view is found by its emptied reference, so Destroy has to come first.
    std::erase_if(subviews, [](const Ref<iView>& listed) { return !listed; });
    Events::OnRewardViewUpdate(subviews.empty());
}

Routine TreeView::Delay(float duration, Action action) {
    co_await Seconds(duration);
    Call(action);
}

}  // namespace SDKWrapper

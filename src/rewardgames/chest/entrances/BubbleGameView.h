#pragma once

#include "frame/delegate/ViewDelegare.h"
#include "frame/view/BaseView.h"

namespace Torvane::SDK {

class BubbleGameView final : public View::BaseView {
public:
    using BaseView::Show;
    /// Positions are in world units. The first bubble of an installation comes with a guide.
    void Show(platform::Vec2 position, DelegatePtr viewImp);
    void SetPosition(platform::Vec2 position);

protected:
    void Awake() override;

private:
    void ShowGuide();
    void HideGuide();
    void Pop();

    platform::Node* m_panel = nullptr;
    platform::Node* m_bubble = nullptr;
    platform::Node* m_guide = nullptr;
    platform::Node* m_ring = nullptr;
    /// The ring's picture widens as it fades; the ring itself keeps to the bubble, so that it takes no press meant for
    /// a dot around it.
    platform::Node* m_wave = nullptr;
    platform::Node* m_finger = nullptr;
    DelegatePtr mViewImp;
};

}  // namespace Torvane::SDK

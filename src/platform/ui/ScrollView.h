#pragma once

#include "platform/base/Axes.h"
#include "platform/input/PointerTarget.h"

namespace platform {

/// Shows a part of a larger child and lets the player move it, by drag and by wheel. Content that code moves stays
/// where it is put, even beyond the ends.
class ScrollView : public PointerTarget {
public:
    /// Gives NormalizedPosition, at the end of each frame in which the content moved for whatever reason.
    Signal<Vec2> onValueChanged;

    /// The first child unless another was set; null when there is none.
    Node* Content() const;
    /// It must be a child of this node.
    void SetContent(Node* content) { m_content = content; }
    Axes ScrollAxes() const { return m_axes; }
    void SetScrollAxes(Axes axes) { m_axes = axes; }

    /// 0 shows the content's left or bottom end, 1 its right or top end. It is 0 along an axis on which all fits.
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float share) { SetNormalized(0, share); }
    void SetVerticalNormalizedPosition(float share) { SetNormalized(1, share); }

    /// Still true during the click that ends a drag on this very node.
    bool IsDragging() const { return m_dragging; }
    void StopGliding();

    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { m_velocity = {}; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override { GetNode()->SetClips(true); }
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// The content's anchored positions, along one axis, at which its low and its high edge meet the view's.
    struct Ends {
        float low = 0;
        float high = 0;

        bool Fits() const { return low <= high; }
        float Clamp(float position) const;
    };

    Ends EndsAlong(int axis) const;
    bool CanScroll(int axis) const;
    void SetNormalized(int axis, float share);
    void Glide(float seconds);
    void MoveContent(Vec2 position);
    bool WasMovedByCode() const;

    Ref<Node> m_content;
    Axes m_axes = Axes::Y;
    bool m_dragging = false;
    bool m_gliding = false;
    Vec2 m_pointer{};
    /// Where the drag would have the content if the ends did not hold it back.
    Vec2 m_pulledTo{};
    Vec2 m_velocity{};
    /// Where this component last put the content.
    Vec2 m_placedAt{};
    // The content at the end of the last frame.
    Vec2 m_lastPosition{};
    Vec2 m_lastSize{};
};

}  // namespace platform

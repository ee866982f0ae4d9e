#pragma once

#include "platform/input/PointerTarget.h"
#include "platform/tween/Tween.h"

namespace platform {

/// Shrinks a little under the finger and tells of a click. One that is not interactable looks the same and still
/// catches the pointer, but does neither.
class Button : public PointerTarget {
public:
    Signal<> onClick;

    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    /// Off for a backdrop, and for a button that answers a press in a way of its own.
    void SetFeedback(bool feedback) { m_feedback = feedback; }

    bool Contains(Vec2 local) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Configure(const Attributes& attributes) override;
    void OnDisable() override;

private:
    void SqueezeTo(float factor);

    Tween m_squeezing;
    bool m_interactable = true;
    bool m_feedback = true;
};

}  // namespace platform

#include "platform/ui/Button.h"

#include "platform/resources/Attributes.h"
#include "platform/tween/Tweens.h"

namespace platform {
namespace {

constexpr float kPressedSqueeze = 0.94f;
constexpr float kSqueezeSeconds = 0.08f;

}  // namespace

// The area does not shrink with the picture, or a press near the edge would slip off.
bool Button::Contains(Vec2 local) const {
    return PointerTarget::Contains(local * GetNode()->Squeeze());
}

void Button::OnPointerDown(const PointerEvent&) {
    if (m_interactable && m_feedback) SqueezeTo(kPressedSqueeze);
}

void Button::OnPointerUp(const PointerEvent&) {
    SqueezeTo(1);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (m_interactable) onClick();
}

void Button::Configure(const Attributes& attributes) {
    m_interactable = attributes.Flag("interactable", true);
    m_feedback = attributes.Flag("feedback", true);
}

void Button::OnDisable() {
    m_squeezing.Kill();
    GetNode()->SetSqueeze(1);
}

void Button::SqueezeTo(float factor) {
    m_squeezing.Kill();
    Node* node = GetNode();
    // Tweens stand still while the app is paused.
    if (node->Squeeze() == factor || node->RunsWhilePaused()) return node->SetSqueeze(factor);

    const auto squeeze = [node](float now) { node->SetSqueeze(now); };
    m_squeezing = TweenValue(this, node->Squeeze(), factor, kSqueezeSeconds, squeeze).Timed(TimeBase::Real);
}

}  // namespace platform

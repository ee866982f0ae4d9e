/*
 * Keeps an on/off state and switches two optional child parts to match it.
 */
#include "platform/ui/Toggle.h"

#include "platform/resources/Attributes.h"

namespace platform {

void Toggle::SetOn(bool on) {
    if (on == m_on) return;
    SetOnSilently(on);
    onValueChanged(on);
}

void Toggle::SetOnSilently(bool on) {
    m_on = on;
    if (Node* part = GetNode()->TryFind("on")) part->SetActive(on);
    if (Node* part = GetNode()->TryFind("off")) part->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    // Flipped before the button's own click handling, which therefore runs with the new state, and
    // runs even when the toggle is not interactable.
    if (IsInteractable()) SetOn(!m_on);
    Button::OnPointerClick(event);
}

void Toggle::Configure(const Attributes& attributes) {
    Button::Configure(attributes);
    m_on = attributes.Flag("on");
}

}  // namespace platform

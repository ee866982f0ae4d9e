/*
 * Keeps an on/off state and shows it as one of two sprites from the template. A click goes to
 * Flip, which updates state and picture before it signals, so a listener that asks On() gets the
 * new value.
 */
#include "game/screens/ToggleButton.h"

#include "frame/interaction/ButtonClickHelper.h"
#include "platform/graphics/Image.h"
#include "platform/resources/Attributes.h"

namespace Lumo {

using namespace platform;

void ToggleButton::Configure(const Attributes& attributes) {
    onSprite = attributes.Picture("onSprite");
    offSprite = attributes.Picture("offSprite");
}

void ToggleButton::Start() {
    Torvane::SDK::ButtonClickHelper::AddClickEvent(GetNode(), {this, &ToggleButton::Flip});
}

void ToggleButton::SetOn(bool value) {
    on = value;
    Find<Image>("")->SetSprite(on ? onSprite : offSprite);
}

void ToggleButton::Flip() {
    SetOn(!on);
    onValueChange(on);
}

}  // namespace Lumo

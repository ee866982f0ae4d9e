/*
 * Handles one payment type that the player can choose: its type comes from the attributes, and a
 * click switches its toggle on and passes the item to action.
 */
#include "cashout/withdraw/PaymentTypeItem.h"

#include "frame/interaction/PointerClickListener.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/resources/Attributes.h"
#include "platform/ui/Toggle.h"

namespace Torvane::SDK {

using namespace platform;

void PaymentTypeItem::Configure(const Attributes& attributes) {
    type = attributes.String("type");
}

void PaymentTypeItem::Awake() {
    PointerClickListener::Get(GetNode())->onClick.Add(this, &PaymentTypeItem::OnClick);
}

bool PaymentTypeItem::IsOn() const {
    return Find<Toggle>("toggle")->IsOn();
}

// Does not call action itself, unlike a click.
void PaymentTypeItem::SetIsOn(bool on) {
    Find<Toggle>("toggle")->SetOn(on);
}

SpritePtr PaymentTypeItem::GetSprite() const {
    return Find<Image>("typeImage")->GetSprite();
}

std::string PaymentTypeItem::Label() const {
    return Find<Text>("label")->GetText();
}

void PaymentTypeItem::OnClick() {
    // A chosen item stays chosen: another click neither switches it off nor calls action again.
    if (IsOn()) return;
    // Switched on before the call, so action finds the item already on.
    SetIsOn(true);
    Call(action, *this);
}

}  // namespace Torvane::SDK

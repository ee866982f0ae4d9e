#include "rewardgames/chest/pick/BoxButtonScale.h"

#include "platform/tween/Tweens.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr float kWobbleSeconds = 0.5f;
constexpr float kSettleSeconds = 0.2f;
constexpr ShakeStyle kWobble{.strength = 0.1f, .vibrato = 10, .randomness = 90, .fadeOut = true};

}  // namespace

void BoxButtonScale::OnPointerEnter(const PointerEvent& eventData) {
    Button::OnPointerEnter(eventData);
    if (std::exchange(isEnter, true)) return;
    ShakeScale(GetNode(), kWobbleSeconds, kWobble).OnComplete(this, [this] { ScaleTo(GetNode(), 1, kSettleSeconds); });
}

void BoxButtonScale::OnPointerExit(const PointerEvent& eventData) {
    Button::OnPointerExit(eventData);
    isEnter = false;
}

}  // namespace Torvane::SDK

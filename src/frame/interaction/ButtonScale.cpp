#include "frame/interaction/ButtonScale.h"

#include "frame/interaction/EventTriggerListener.h"
#include "platform/resources/Attributes.h"
#include "platform/tween/Tweens.h"

namespace Torvane::SDK {

using namespace platform;

void ButtonScale::Configure(const Attributes& attributes) {
    pressScale = attributes.Pair("pressScale", pressScale);
    normalScale = attributes.Pair("normalScale", normalScale);
    duration = attributes.Number("duration", duration);
}

void ButtonScale::Start() {
    EventTriggerListener* listener = EventTriggerListener::Get(GetNode());
    listener->onDown.Add(this, [this] { ScaleTowards(pressScale); });
    listener->onUp.Add(this, [this] { ScaleTowards(normalScale); });
}

void ButtonScale::ScaleTowards(Vec2 scale) {
    m_scaling.Kill();
    m_scaling = ScaleTo(GetNode(), scale, duration);
}

}  // namespace Torvane::SDK

/*
 * Gives a node a press animation and passes its clicks on, optionally limited to one a second.
 * Both ways of adding a click wrap the callback in Throttled, and all wrapped callbacks of a
 * button share m_running. A click taken through one listener therefore also holds back those of
 * the other while the throttle runs.
 */
#include "game/settle/TvButton.h"

#include "frame/interaction/EventTriggerListener.h"
#include "frame/interaction/PointerClickListener.h"
#include "platform/resources/Attributes.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"

namespace SDKWrapper {

using namespace platform;
using Torvane::SDK::EventTriggerListener;
using Torvane::SDK::PointerClickListener;

constexpr float kThrottleSeconds = 1;

void TvButton::Configure(const Attributes& attributes) {
    m_throttle = attributes.Flag("throttle");
}

void TvButton::Start() {
    EventTriggerListener* listener = EventTriggerListener::Get(GetNode());
    // The scales and the duration are read at each press, so changing the public fields later
    // still takes effect.
    listener->onDown.Add(this, [this] { ScaleTo(GetNode(), pressScale, duration); });
    listener->onUp.Add(this, [this] { ScaleTo(GetNode(), normalScale, duration); });
}

void TvButton::AddClickEvent(Click callBack) {
    EventTriggerListener::Get(GetNode())->onClick.Add(Throttled(std::move(callBack)));
}

void TvButton::AddOnlyClickEvent(Click callBack) {
    PointerClickListener::Get(GetNode())->onClick.Add(Throttled(std::move(callBack)));
}

TvButton::Click TvButton::Throttled(Click callBack) {
    const auto click = [this, callBack = std::move(callBack)] {
        // Without the throttle flag m_running is never set, so each click gets through.
        if (m_running) return;
        callBack(GetNode());
        if (!m_throttle) return;
        // Set after the callback has returned, so the second of rest starts when the click's work
        // is done.
        m_running = true;
        // Not the component's own delay, which would end with a click that hides the button and leave it locked.
        TheScheduler().After(
            Seconds(kThrottleSeconds), [this] { m_running = false; }, GetLife());
    };
    return {this, click};
}

}  // namespace SDKWrapper

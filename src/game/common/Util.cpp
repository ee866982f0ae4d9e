/*
 * Runs number counters on tweens and answers whether the pointer is over the interface. The three
 * counters form a chain: the delta version feeds the `float` one, which feeds the `double` one,
 * where the tween is built.
 */
#include "game/common/Util.h"

#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"

namespace Lumo {

using namespace platform;

namespace {

// Has no data; it only gives the counters' tweens an owner that is independent of any view.
struct CounterOwner : Object {};

}  // namespace

Tween Util::NumberTo(double fromNum, double toNum, float duration, std::function<void(double)> onUpdate,
                     Action onComplete, float delay) {
    const auto show = [onUpdate = std::move(onUpdate)](double number) { Call(onUpdate, number); };
    return TweenValue(&Slot<CounterOwner>(), fromNum, toNum, duration, show)
        .Eased(Ease::Linear)
        .Delayed(delay)
        .OnComplete(std::move(onComplete));
}

Tween Util::NumberTo(float fromNum, float toNum, float duration, std::function<void(float)> onUpdate, Action onComplete,
                     float delay) {
    const auto show = [onUpdate = std::move(onUpdate)](double number) { Call(onUpdate, static_cast<float>(number)); };
    // The arguments are widened explicitly to pick the `double` overload; with floats this would
    // call itself.
    return NumberTo(double{fromNum}, double{toNum}, duration, show, std::move(onComplete), delay);
}

Tween Util::NumberDelta(float fromNum, float toNum, float duration, std::function<void(float)> onUpdate,
                        Action onComplete, float delay) {
    // `last` lives in the callback between updates and starts at `fromNum`, so the first change is
    // right too: 0 to 10 with updates at 3, 7 and 10 reports 3, 4 and 3.
    auto show = [onUpdate = std::move(onUpdate), last = fromNum](float number) mutable {
        const float before = std::exchange(last, number);
        Call(onUpdate, number - before);
    };
    return NumberTo(fromNum, toNum, duration, std::move(show), std::move(onComplete), delay);
}

bool Util::IsPointerOverUIObject() {
    return TheInput().IsOverUi();
}

}  // namespace Lumo

/*
 * Shows a short message that rises into place, rests and leaves upwards. The static Show goes
 * through the slot that Awake fills, and a single node serves every message, with `running`
 * keeping a second animation from starting on it.
 */
#include "game/screens/ToastView.h"

#include "platform/graphics/Text.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Canvas.h"
#include "platform/tween/Tweens.h"

namespace SDKWrapper {

using namespace platform;

namespace {

constexpr int kOrderAboveParent = 100;
constexpr float kTravel = 30;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void ToastView::Show(const std::string& str, bool flip, float duration) {
    Slot<Ref<ToastView>>()->PopUp(str, flip, duration);
}

void ToastView::Awake() {
    Slot<Ref<ToastView>>() = this;
    toast = Find("toast");
}

void ToastView::SortingOrder() {
    // The search starts at the parent, so the toast's own canvas does not count and a repeated
    // call gives the same order.
    const Canvas* above = GetNode()->Parent()->GetAbove<Canvas>();
    GetNode()->GetOrAdd<Canvas>()->SetOrder((above ? above->Order() : 0) + kOrderAboveParent);
}

void ToastView::PopUp(const std::string& str, bool flip, float duration) {
    // The resting height is taken before the first move, because each run leaves the toast 30
    // above its rest.
    if (!yPos) yPos = toast->Position().y;
    toast->Find<Text>("contentText")->SetText(str);
    if (std::exchange(running, true)) return;

    const float rest = flip ? -*yPos : *yPos;
    toast->SetActive(true);
    toast->SetAlpha(0);
    toast->SetPosition({toast->Position().x, rest - kTravel});
    FadeTo(toast, 1, kFadeSeconds);
    MoveYTo(toast, rest, kFadeSeconds);

    // The delay counts from the start of the fade-in, so a duration of 2 has the toast gone after
    // 2.3 seconds.
    FadeTo(toast, 0, kFadeSeconds).Delayed(duration);
    MoveYTo(toast, rest + kTravel, kFadeSeconds).Delayed(duration).OnComplete(this, [this] {
        toast->SetActive(false);
        running = false;
    });
}

}  // namespace SDKWrapper

#include "rewardgames/spin/slot/TvSlotView.h"

#include "core/facade/TvSDK.h"
#include "platform/graphics/Image.h"
#include "platform/resources/Attributes.h"
#include "platform/runtime/Motion.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"
#include "rewardgames/spin/common/SpinGame.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr float kRestSeconds = 1;
constexpr float kStepSeconds = 0.5f;
constexpr float kStepTurns = 0.25f;

}  // namespace

TvSlotView::TvSlotView() : SpinEntrance(SpinGame::kSlot, &TvSDK::Slot::Show) {}

void TvSlotView::Configure(const Attributes& attributes) {
    value = attributes.Number("value");
}

void TvSlotView::Awake() {
    SpinEntrance::Awake();
    mNum = Find<Image>("**/mNum");
    TurnReel();
}

// The reel turns a step after each rest for as long as it is shown: a loop, painted at the resting rate.
void TvSlotView::TurnReel() {
    const Motion::LoopSteps loop(Slot<Motion>());
    TweenValue(this, mNum->StripOffset(), value, kStepSeconds, [this](float offset) { mNum->SetStripOffset(offset); })
        .Eased(Ease::OutQuint)
        .Delayed(kRestSeconds)
        .OnComplete([this] {
            value += kStepTurns;
            TurnReel();
        });
}

}  // namespace Torvane::SDK

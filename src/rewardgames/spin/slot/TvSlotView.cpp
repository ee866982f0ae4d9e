#include "rewardgames/spin/slot/TvSlotView.h"

#include "core/facade/TvSDK.h"
#include "frame/delegate/ViewImp.h"
#include "platform/graphics/Image.h"
#include "platform/resources/Attributes.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr float kRestSeconds = 1;
constexpr float kStepSeconds = 0.5f;
constexpr float kStepTurns = 0.25f;

}  // namespace

void TvSlotView::Configure(const Attributes& attributes) {
    value = attributes.Number("value");
}

void TvSlotView::Awake() {
    Find<Button>("mOpenBtn")->onClick.Add(this, &TvSlotView::OnOpenBtnClick);
    mNum = Find<Image>("**/mNum");
    TurnReel();
}

void TvSlotView::TurnReel() {
    TweenValue(this, mNum->StripOffset(), value, kStepSeconds, [this](float offset) { mNum->SetStripOffset(offset); })
        .Eased(Ease::OutQuint)
        .Delayed(kRestSeconds)
        .OnComplete([this] {
            value += kStepTurns;
            TurnReel();
        });
}

void TvSlotView::OnOpenBtnClick() {
    TvSDK::Slot::Show(std::make_shared<ViewImp>());
}

}  // namespace Torvane::SDK

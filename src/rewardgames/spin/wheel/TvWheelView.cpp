#include "rewardgames/spin/wheel/TvWheelView.h"

#include "core/facade/TvSDK.h"
#include "frame/delegate/ViewImp.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;

constexpr float kSecondsPerTurn = 1;

void TvWheelView::Awake() {
    Find<Button>("mOpenBtn")->onClick.Add(this, &TvWheelView::OnOpenBtnClick);
    mPoint = Find("**/mPoint");
    TweenValue(this, 0, 360, kSecondsPerTurn, [this](double degrees) { mPoint->SetAngle(-RoundToInt(degrees)); })
        .Eased(Ease::Linear)
        .Looped(kEndless);
}

void TvWheelView::OnOpenBtnClick() {
    TvSDK::Turntable::Show(std::make_shared<ViewImp>());
}

}  // namespace Torvane::SDK

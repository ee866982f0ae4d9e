#include "rewardgames/spin/scratch/TvScratchView.h"

#include "core/facade/TvSDK.h"
#include "frame/delegate/ViewImp.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

void TvScratchView::Awake() {
    Find<platform::Button>("mOpenBtn")->onClick.Add(this, &TvScratchView::OnOpenBtnClick);
}

void TvScratchView::OnOpenBtnClick() {
    TvSDK::Scratch::Show(std::make_shared<ViewImp>());
}

}  // namespace Torvane::SDK

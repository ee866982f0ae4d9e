#include "game/viewkit/RewardCanvas.h"

#include "platform/runtime/Runtime.h"
#include "platform/scene/Canvas.h"

namespace SDKWrapper {

using namespace platform;

namespace {

/// Layer 8 is for what must not show while a screen is open.
constexpr std::uint32_t kCoveredLayerBit = 1u << 8;

}  // namespace

RewardCanvas& RewardCanvas::Instance() {
    return *Slot<Ref<RewardCanvas>>();
}

void RewardCanvas::Awake() {
    Slot<Ref<RewardCanvas>>() = this;
    camera = Find<Camera>("camera");
    GetNode()->GetOrAdd<Canvas>()->SetCamera(camera);
}

void RewardCanvas::Start() {
    if (const Camera* main = Camera::Main()) UpdateOrthographicSize(main->OrthographicSize());
}

void RewardCanvas::RemoveSubview(iView* view) {
    BaseView::RemoveSubview(view);
    ShowCoveredLayer(true);
}

void RewardCanvas::ShowCoveredLayer(bool show) {
    const std::uint32_t others = camera->CullingMask() & ~kCoveredLayerBit;
    camera->SetCullingMask(show ? others | kCoveredLayerBit : others);
}

}  // namespace SDKWrapper

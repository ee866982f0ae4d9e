#include "game/viewkit/RewardCanvas.h"

#include "frame/view/Global.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Stage.h"

namespace SDKWrapper {

using namespace platform;

namespace {

/// Layer 8 is for what must not show while a screen is open, such as the SDK's drifting icons.
constexpr std::uint32_t kCoveredLayerBit = 1u << 8;

void ShowLayer(Camera& camera, bool show) {
    const std::uint32_t others = camera.CullingMask() & ~kCoveredLayerBit;
    camera.SetCullingMask(show ? others | kCoveredLayerBit : others);
}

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
    // The game's screens lie on this sheet, which stays: one that goes lets a screen opened with it show at once.
    TheStage().DrawHeldBackAtOnce();
    BaseView::RemoveSubview(view);
    ShowCoveredLayer(true);
}

// The SDK's screens are drawn by a camera of their own, which has to hide the layer too.
void RewardCanvas::ShowCoveredLayer(bool show) {
    ShowLayer(*camera, show);
    const Node* sdk = Torvane::SDK::Global::UIRoot();
    if (Camera* sdkCamera = sdk ? sdk->Get<Camera>() : nullptr) ShowLayer(*sdkCamera, show);
}

}  // namespace SDKWrapper

/*
 * Maps world units to design pixels and keeps the main camera in a slot, which goes to the camera
 * configured last with the "main" flag.
 */
#include "platform/scene/Camera.h"

#include "platform/resources/Attributes.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

struct MainCamera {
    Ref<Camera> camera;
};

}  // namespace

Camera* Camera::Main() {
    return Slot<MainCamera>().camera;
}

Affine Camera::Projection(float orthographicSize) {
    // Pixels for each world unit, so halving the size doubles the scale. The size must not be
    // zero.
    const float pixels = kDesignSize.y / 2 / orthographicSize;
    return {{pixels, 0}, {0, -pixels}, kDesignSize / 2.f};
}

void Camera::Configure(const Attributes& attributes) {
    m_orthographicSize = attributes.Number("orthographicSize", m_orthographicSize);
    if (attributes.Flag("main")) Slot<MainCamera>().camera = this;
}

}  // namespace platform

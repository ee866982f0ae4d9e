#pragma once

#include "platform/scene/Camera.h"

namespace platform {

/// Makes its node and all below it a sheet of user interface, which keeps its size however a camera zooms.
/// Sheets are drawn by rising order; the world, which is on none, has order 0 and lies under a sheet of order 0.
class Canvas final : public Component {
public:
    explicit Canvas(int order = 0) : m_order(order) {}

    int Order() const { return m_order; }
    void SetOrder(int order) { m_order = order; }
    /// Whose culling mask applies; without one, that of the canvas above, or none.
    Camera* GetCamera() const { return m_camera; }
    void SetCamera(Camera* camera) { m_camera = camera; }

protected:
    void Configure(const Attributes& attributes) override;
    /// A screen that opens or closes is no endless loop.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Stage;

    int m_order;
    Ref<Camera> m_camera;
    /// The frame of the latest picture that showed something of the sheet.
    std::int64_t m_shownIn = -1;
};

}  // namespace platform

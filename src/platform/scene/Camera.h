#pragma once

#include <cstdint>

#include "platform/scene/Node.h"

namespace platform {

/// Looks straight at the centre of the world. The main camera draws whatever is on no canvas.
class Camera : public Component {
public:
    /// Null when the scene has none; the world is then drawn at the design's size.
    static Camera* Main();

    /// Half the height it sees, in world units.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    /// One bit for each layer that it draws.
    std::uint32_t CullingMask() const { return m_cullingMask; }
    void SetCullingMask(std::uint32_t mask) { m_cullingMask = mask; }

    /// From world units to design pixels from the top left of the screen.
    static Affine Projection(float orthographicSize = kWorldHeight / 2);

protected:
    void Configure(const Attributes& attributes) override;

private:
    float m_orthographicSize = kWorldHeight / 2;
    std::uint32_t m_cullingMask = ~0u;
};

}  // namespace platform

#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Node.h"

namespace platform {
class Image;
}

namespace Lumo {

/// The gauge around the board, which shows how near a link is to firing the gun. Each side has three segments: along
/// the bottom from the middle, up the side, and along the top back to the middle.
class NiceLink final : public platform::Component {
public:
    /// Full from 1 on.
    void Progress(float progress, platform::Color color);

    /// The segment in which that progress ends.
    static int GetBeingLineIndex(float progress);

private:
    using Lines = std::array<platform::Image*, 3>;

    void Awake() override;
    void Start() override;

    /// Turned round, a full gauge empties in the direction in which it filled.
    void SetReversed(bool reversed);

    Lines m_rightLines{};
    Lines m_leftLines{};
    platform::Image* m_cover = nullptr;
    float m_currentProgress = 0;
    bool m_isReverse = false;
    platform::Job m_turningBack;
};

}  // namespace Lumo

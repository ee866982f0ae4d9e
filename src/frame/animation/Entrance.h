#pragma once

#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"

namespace Torvane::SDK {

/// Animates its node from the beginning each time it is enabled.
class Entrance : public platform::Component {
protected:
    /// Shows the start state and returns the animation from there.
    virtual platform::Tween Play() = 0;

    void OnEnable() override;
    void OnDisable() override;

    /// Holds the node that many world units above its place. The place itself stays free for others to change.
    void SetLift(float units);
    platform::Tween Lift(float from, float to, float seconds);
    /// From half a unit below.
    platform::Tween Rise();
    /// Endlessly, at an even speed.
    platform::Tween Spin(float secondsPerTurn);
    void Replay();

private:
    platform::Tween m_animation;
    float m_lift = 0;
};

/// Pops up with an overshoot. In a template: `<TvViewEnterScale time="0.5" initScale="0.85" endScale="1"/>`.
class TvViewEnterScale final : public Entrance {
public:
    float m_Time = 0.5f;
    float m_InitScale = 0.85f;
    float m_EndScale = 1;

private:
    void Configure(const platform::Attributes& attributes) override;
    platform::Tween Play() override;
};

class EnterScale final : public Entrance {
    platform::Tween Play() override;
};

class EnterMove final : public Entrance {
    platform::Tween Play() override { return Rise(); }
};

class EnterRotate final : public Entrance {
    platform::Tween Play() override { return Spin(5); }
};

}  // namespace Torvane::SDK

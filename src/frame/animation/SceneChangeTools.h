/*
 * Declares an entrance that holds one animation type, MoveType unless set otherwise, and the tween
 * builders that its Play can draw on.
 */
#pragma once

#include <initializer_list>

#include "frame/animation/Entrance.h"

namespace Torvane::SDK {

enum class AnimationType { MoveType, BreatheType, PupType, RotateType, ReseptMove, Bubble, PupEffectType };

/// One of seven fixed entrances. In a template: `<SceneChangeTools type="PupType"/>`.
class SceneChangeTools : public Entrance {
public:
    AnimationType m_ViewType = AnimationType::MoveType;

private:
    // One leg of ScaleThrough: a scale and its time in seconds; the start scale is passed apart.
    struct ScaleStep {
        float scale;
        float seconds;
    };

    void Configure(const platform::Attributes& attributes) override;
    platform::Tween Play() override;

    platform::Tween ScaleThrough(float start, std::initializer_list<ScaleStep> steps);
    platform::Tween DropAndBounce();
    platform::Tween Bob();
};

}  // namespace Torvane::SDK

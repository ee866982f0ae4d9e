#include "frame/animation/SceneChangeTools.h"

#include "platform/resources/Attributes.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"

namespace Torvane::SDK {

using namespace platform;

void SceneChangeTools::Configure(const Attributes& attributes) {
    m_ViewType = attributes.Choice(
        "type", {"MoveType", "BreatheType", "PupType", "RotateType", "ReseptMove", "Bubble", "PupEffectType"},
        m_ViewType);
}

Tween SceneChangeTools::Play() {
    switch (m_ViewType) {
        case AnimationType::MoveType: return Rise();
        case AnimationType::BreatheType: return ScaleThrough(0.9f, {{1, 1}, {0.9f, 1}}).Looped(kEndless);
        case AnimationType::PupType: return ScaleThrough(0.7f, {{1, 0.15f}, {0.95f, 0.15f}, {1, 0.1f}});
        case AnimationType::RotateType: return Spin(3);
        case AnimationType::ReseptMove: return DropAndBounce();
        case AnimationType::Bubble: return Bob();
        case AnimationType::PupEffectType: return ScaleThrough(0, {{0.03f, 0.15f}, {0.015f, 0.2f}, {0.02f, 0.3f}});
    }
    return {};
}

Tween SceneChangeTools::ScaleThrough(float start, std::initializer_list<ScaleStep> steps) {
    GetNode()->SetScale(start);
    Sequence sequence(this);
    for (const ScaleStep& step : steps) sequence.Then(ScaleTo(GetNode(), step.scale, step.seconds));
    return sequence;
}

Tween SceneChangeTools::DropAndBounce() {
    constexpr float kDrop = 1.2f;
    constexpr float kBounce = 0.8f;
    SetLift(kDrop);
    return Sequence(this)
        .Then(Lift(kDrop, 0, 0.2f).Eased(Ease::InCubic))
        .Then(Lift(0, kBounce, 0.1f).Eased(Ease::OutCubic))
        .Then(Lift(kBounce, 0, 0.1f).Eased(Ease::InCubic));
}

Tween SceneChangeTools::Bob() {
    const float height = TheRandom().Between(0.1f, 0.2f);
    const float seconds = TheRandom().Between(1.8f, 2.0f);
    const bool goesUp = TheRandom().Below(0, 100) <= 50;
    return Lift(0, goesUp ? height : -height, seconds)
        .Eased(Ease::Linear)
        .Looped(2, Loop::Yoyo)
        .OnComplete(this, [this] { Replay(); });
}

}  // namespace Torvane::SDK

#include "frame/animation/Entrance.h"

#include "platform/resources/Attributes.h"
#include "platform/tween/Tweens.h"

namespace Torvane::SDK {

using namespace platform;

void Entrance::OnEnable() {
    Replay();
}

void Entrance::OnDisable() {
    m_animation.Kill();
    SetLift(0);
}

void Entrance::Replay() {
    m_animation = Play();
}

void Entrance::SetLift(float units) {
    GetNode()->SetAnchoredPosition(GetNode()->AnchoredPosition() + Vec2(0, (units - m_lift) * kPixelsPerUnit));
    m_lift = units;
}

Tween Entrance::Lift(float from, float to, float seconds) {
    return TweenValue(this, from, to, seconds, [this](float units) { SetLift(units); });
}

Tween Entrance::Rise() {
    constexpr float kStart = -0.5f;
    SetLift(kStart);
    return Lift(kStart, 0, 0.3f);
}

Tween Entrance::Spin(float secondsPerTurn) {
    GetNode()->SetAngle(0);
    return RotateTo(GetNode(), 360, secondsPerTurn).Eased(Ease::Linear).Looped(kEndless);
}

void TvViewEnterScale::Configure(const Attributes& attributes) {
    m_Time = attributes.Number("time", m_Time);
    m_InitScale = attributes.Number("initScale", m_InitScale);
    m_EndScale = attributes.Number("endScale", m_EndScale);
}

Tween TvViewEnterScale::Play() {
    GetNode()->SetScale(m_InitScale);
    return ScaleTo(GetNode(), m_EndScale, m_Time).Eased(Ease::OutBack);
}

Tween EnterScale::Play() {
    GetNode()->SetScale(0.9f);
    return ScaleTo(GetNode(), 1, 0.2f);
}

}  // namespace Torvane::SDK

/*
 * Gives a dot its power and colour, hands pointer events from its collider to the delegate, and
 * runs its tweens. Travel, swell, flash and flip are held in separate tweens, so a dot can swell
 * while it falls. Rest undoes what they leave behind, which a dot needs before it is used again.
 */
#include "game/board/BaseDot.h"

#include "game/board/GameConfig.h"
#include "game/board/Rules.h"
#include "platform/graphics/Image.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/world/Collider.h"

namespace Lumo {

using namespace platform;

namespace {

constexpr float kFreshGlowAlpha = 0.5f;
constexpr float kRestingGlowAlpha = 0.7f;
constexpr float kGlowLead = 0.2f;
constexpr float kFlashSeconds = 0.3f;
constexpr float kSwellSeconds = 0.2f;
constexpr float kFlipSeconds = 0.2f;
constexpr float kLandingScale = 0.3f;

// The inverse of the camera's projection turns the pointer's position into world units. Without a
// main camera the default projection stands in.
Vec2 PointerInWorld() {
    const Camera* camera = Camera::Main();
    const Affine projection = camera ? Camera::Projection(camera->OrthographicSize()) : Camera::Projection();
    return projection.Inverse() * TheInput().Position();
}

}  // namespace

void BaseDot::Awake() {
    Collider* collider = GetNode()->Get<Collider>();
    if (!collider) return;
    collider->onEnter.Add(this, &BaseDot::OnMouseEnter);
    collider->onExit.Add(this, &BaseDot::OnMouseExit);
    collider->onDown.Add(this, [this] {
        if (m_delegate) m_delegate->OnCellMouseDown(this);
    });
    collider->onHold.Add(this, [this] {
        if (m_delegate) m_delegate->OnCellMouseDrag(PointerInWorld());
    });
    collider->onUp.Add(this, [this] {
        if (m_delegate) m_delegate->OnCellMouseUp(this);
    });
}

void BaseDot::OnMouseEnter() {
    if (m_delegate) m_delegate->OnCellMouseEnter(this);
}

void BaseDot::OnMouseExit() {
    if (m_delegate) m_delegate->OnCellMouseExit(this);
}

// The clamped power, not `num`, decides the number and the colour, so those three agree.
void BaseDot::SetPow(int num) {
    m_info.pow = std::clamp(num, 1, kHighestPow);
    m_info.number = NumberOf(m_info.pow);
    Glow()->SetColor(GetColor().WithAlpha(kFreshGlowAlpha));
}

void BaseDot::SetPow(int num, int x, int y) {
    m_info.x = x;
    m_info.y = y;
    SetPow(num);
}

// Power 1 takes the first colour. With 5 colours, power 6 gives 5 % 5 = 0 and starts again at the
// first.
Color BaseDot::GetColor() const {
    const auto& colors = GameConfig::Instance().dotColors;
    return colors.empty() ? kWhite : colors[(m_info.pow - 1) % colors.size()];
}

void BaseDot::Shake(float scale) {
    // A flash cut short leaves the glow enlarged and partly faded, so it is put back before the
    // next one starts from it.
    if (m_flash.IsActive()) HideGlow();
    Image* glow = Glow();
    glow->GetNode()->SetActive(true);
    m_flash = Sequence(this)
                  .Then(ScaleTo(glow->GetNode(), scale + kGlowLead, kFlashSeconds))
                  .With(FadeTo(glow, 0, kFlashSeconds))
                  .OnComplete(this, &BaseDot::HideGlow);

    m_swell.Kill();
    m_swell = Sequence(this).Then(ScaleTo(GetNode(), scale, kSwellSeconds)).Then(ScaleTo(GetNode(), 1, kSwellSeconds));
}

void BaseDot::FallTo(float posY, float seconds, float delay) {
    m_move.Kill();
    m_move = MoveWorldYTo(GetNode(), posY, seconds).Delayed(delay);
    if (delay > 0) GetNode()->SetScale(0);
    // The scale is tested, not the delay: a new fall may replace a delayed one that never started,
    // and must then bring the hidden dot back itself.
    if (GetNode()->Scale().x == 0) m_move.OnStart(this, [this] { GetNode()->SetScale(1); });
}

// The shrinking takes the swell's tween, so a Shake under way cannot pull the scale back up. The
// dot stays intangible until Rest.
void BaseDot::FlyTo(Vec2 target, float seconds) {
    m_move.Kill();
    m_swell.Kill();
    m_move = MoveWorldTo(GetNode(), target, seconds);
    m_swell = ScaleTo(GetNode(), kLandingScale, seconds);
    GetNode()->SetIntangible(true);
}

void BaseDot::Flip(float delay) {
    m_flip.Kill();
    m_flip = Sequence(this)
                 .Then(TurnTo(GetNode(), 90, kFlipSeconds))
                 .Then(TurnTo(GetNode(), 0, kFlipSeconds))
                 .Delayed(delay);
}

// The flash is missing from the list because HideGlow kills it.
void BaseDot::Rest() {
    for (const Tween& movement : {m_move, m_swell, m_flip}) movement.Kill();
    HideGlow();
    GetNode()->SetScale(1);
    GetNode()->SetTurn(0);
    GetNode()->SetSortOrder(0);
    GetNode()->SetIntangible(false);
}

Image* BaseDot::Glow() const {
    return Find<Image>("m_glowSpriteRenderer");
}

void BaseDot::HideGlow() {
    m_flash.Kill();
    Image* glow = Glow();
    glow->GetNode()->SetScale(1);
    glow->GetNode()->SetActive(false);
    glow->SetAlpha(kRestingGlowAlpha);
}

}  // namespace Lumo

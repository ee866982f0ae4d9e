/*
 * Scrolls a content node inside its own node by dragging, by wheel and by gliding on after a
 * release. Drag events place the content, Update measures its speed or moves a glide on, and
 * LateUpdate reports any change of position. Moves made here go through MoveContent, which notes
 * the place; content found anywhere else was moved by other code, and then that code wins and the
 * glide stops. Positions are anchored positions, held between the two ends that EndsAlong works
 * out.
 */
#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/resources/Attributes.h"
#include "platform/runtime/Motion.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Stage.h"

namespace platform {
namespace {

// Design pixels.
constexpr float kWheelStep = 90;
constexpr float kLongestStretch = 160;
constexpr float kCloseEnough = 0.5f;
constexpr float kSlowestGlide = 8;

// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kFrictionBeyondEnd = 40;
constexpr float kSpringBack = 14;
constexpr float kVelocityMemory = 20;

// Steps multiply, so two short frames leave as much as one long one and the feel does not depend
// on the frame rate.
float Remaining(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// How far the content follows a pull beyond its end.
float Stretched(float pull) {
    // Near the end the content follows at half the pull, and it never reaches the longest stretch:
    // a pull of 320 shows as 80.
    return pull * kLongestStretch / (std::abs(pull) + 2 * kLongestStretch);
}

}  // namespace

// For content larger than the view `low` is the greater number, and std::clamp needs its bounds in
// order.
float ScrollView::Ends::Clamp(float position) const {
    return std::clamp(position, std::min(low, high), std::max(low, high));
}

Node* ScrollView::Content() const {
    if (m_content) return m_content;
    return GetNode()->ChildCount() > 0 ? GetNode()->Child(0) : nullptr;
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 share{};
    if (!Content()) return share;
    for (const int axis : {0, 1}) {
        const Ends ends = EndsAlong(axis);
        // With ends at 0 and -200, a position of -50 gives 0.25. Beyond an end the share leaves 0
        // to 1; an axis on which the content fits stays at 0.
        if (!ends.Fits()) share[axis] = (ends.low - Content()->AnchoredPosition()[axis]) / (ends.low - ends.high);
    }
    return share;
}

void ScrollView::StopGliding() {
    m_gliding = false;
    m_velocity = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!Content()) return;
    StopGliding();
    m_dragging = true;
    // Counted from the press, so the way the pointer went before the drag began is made up at the
    // first OnDrag.
    m_pointer = Stage::ToScreen(*GetNode()).Inverse() * event.pressedAt;
    m_pulledTo = m_placedAt = Content()->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_dragging || !Content()) return;
    Vec2 position = Content()->AnchoredPosition();
    // Carries on from where other code put the content, instead of pulling it back.
    if (WasMovedByCode()) m_pulledTo = position;
    // Keeps the full pull without the stretch, so that drawing back retraces the same curve.
    m_pulledTo += event.local - std::exchange(m_pointer, event.local);

    for (const int axis : {0, 1}) {
        if (!CanScroll(axis)) continue;
        const float held = EndsAlong(axis).Clamp(m_pulledTo[axis]);
        position[axis] = held + Stretched(m_pulledTo[axis] - held);
    }
    MoveContent(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    // Glides only if a drag was under way. Even without speed this is needed, to bring stretched
    // content back.
    m_gliding = std::exchange(m_dragging, false);
}

void ScrollView::OnWheel(Vec2 notches) {
    if (!Content() || m_dragging) return;
    StopGliding();
    // Most mice have one wheel, which then serves a list that runs across.
    if (m_axes == Axes::X && notches.x == 0) notches.x = -notches.y;

    Vec2 position = Content()->AnchoredPosition();
    for (const int axis : {0, 1}) {
        // The wheel never stretches: a notch that begins 30 before the end moves by 30, not 90.
        if (CanScroll(axis)) position[axis] = EndsAlong(axis).Clamp(position[axis] - notches[axis] * kWheelStep);
    }
    MoveContent(position);
}

void ScrollView::Configure(const Attributes& attributes) {
    m_axes = attributes.AxesOf("axes", Axes::Y);
}

void ScrollView::Update() {
    // Real time, so scrolling does not follow the scaled clock. A frame of no length would divide
    // by zero below.
    const float seconds = TheClock().RealDeltaTime();
    if (!Content() || seconds <= 0) return;

    if (WasMovedByCode()) {
        StopGliding();
    } else if (m_dragging) {
        // The move since the last LateUpdate. A pointer held still measures zero, so the speed
        // fades before the release.
        const Vec2 measured = (m_placedAt - m_lastPosition) / seconds;
        // In a frame of 1/60 second about 72% of the old speed is kept, which evens out jerky
        // input.
        m_velocity = measured + (m_velocity - measured) * Remaining(kVelocityMemory, seconds);
    } else if (m_gliding) {
        Slot<Motion>().NoteOneShot();
        Glide(seconds);
    }
}

void ScrollView::LateUpdate() {
    if (!Content()) return;
    const Vec2 position = Content()->AnchoredPosition();
    const Vec2 size = Content()->Size();
    const bool shrank = size.x < m_lastSize.x || size.y < m_lastSize.y;
    m_lastSize = size;

    // The new position is stored before the handlers run, so content moved by a handler is noticed
    // in the next frame.
    if (position != std::exchange(m_lastPosition, position)) {
        onValueChanged(NormalizedPosition());
    } else if (shrank) {
        // What was in view may be gone.
        m_placedAt = position;
        // Needs no speed: Glide draws the content back within its ends, or stops at once if it is
        // already there.
        m_gliding = true;
    }
}

void ScrollView::OnDisable() {
    // A drag cut short becomes a glide without speed, so stretched content can still return once
    // Update runs again.
    m_gliding |= std::exchange(m_dragging, false);
    m_velocity = {};
}

ScrollView::Ends ScrollView::EndsAlong(int axis) const {
    const Node& content = *Content();
    const Rect view = GetNode()->LocalRect();
    const Rect rect = content.LocalRect();
    // What separates the two kinds of position; taken off, it turns the ends into anchored
    // positions.
    const float anchor = content.Position()[axis] - content.AnchoredPosition()[axis];
    // At `low` the lower edges meet, at `high` the upper ones. A view from 0 to 100 and content
    // from 0 to 300 give 0 and -200.
    return {view.min[axis] - rect.min[axis] - anchor, view.max[axis] - rect.max[axis] - anchor};
}

bool ScrollView::CanScroll(int axis) const {
    if (!Includes(m_axes, axis)) return false;
    const Ends ends = EndsAlong(axis);
    const float position = Content()->AnchoredPosition()[axis];
    // Content that fits may still be moved while it is out of place, or it could not be brought
    // back.
    return !ends.Fits() || std::abs(position - ends.Clamp(position)) > kCloseEnough;
}

void ScrollView::SetNormalized(int axis, float share) {
    if (!Content()) return;
    StopGliding();
    const Ends ends = EndsAlong(axis);
    Vec2 position = Content()->AnchoredPosition();
    position[axis] = ends.Fits() ? ends.Clamp(position[axis]) : std::lerp(ends.low, ends.high, share);
    // Goes past MoveContent on purpose of the check in WasMovedByCode: this counts as a move by
    // code, and a running drag continues from here.
    Content()->SetAnchoredPosition(position);
}

void ScrollView::Glide(float seconds) {
    Vec2 position = Content()->AnchoredPosition();
    // Set again below if either axis still has speed or stretch left.
    m_gliding = false;
    for (const int axis : {0, 1}) {
        if (!Includes(m_axes, axis)) continue;
        const Ends ends = EndsAlong(axis);
        float& speed = m_velocity[axis];
        const bool beyondEnd = position[axis] != ends.Clamp(position[axis]);
        speed *= Remaining(beyondEnd ? kFrictionBeyondEnd : kFriction, seconds);
        if (std::abs(speed) < kSlowestGlide || ends.Fits()) speed = 0;

        const float free = position[axis] + speed * seconds;
        const float held = ends.Clamp(free);
        // What lies beyond the end is capped, then shrinks: 100 becomes about 79 after 1/60
        // second.
        float stretch = std::clamp(free - held, -kLongestStretch, kLongestStretch) * Remaining(kSpringBack, seconds);
        // Decay alone would only creep towards the end; this lands exactly on it and lets the
        // glide finish.
        if (std::abs(stretch) < kCloseEnough) stretch = 0;
        position[axis] = held + stretch;
        m_gliding |= speed != 0 || stretch != 0;
    }
    MoveContent(position);
}

void ScrollView::MoveContent(Vec2 position) {
    m_placedAt = position;
    Content()->SetAnchoredPosition(position);
}

bool ScrollView::WasMovedByCode() const {
    // An exact comparison, which relies on the node giving back the very numbers that MoveContent
    // set.
    return Content()->AnchoredPosition() != m_placedAt;
}

}  // namespace platform

/*
 * Offers handles for building and steering timelines. The constructor gives the Timeline to the
 * Tweener and keeps a weak pointer, so a handle does not keep its tween alive, and calls on one
 * that is gone change nothing. Setters return a copy of the handle, so a chain keeps working on
 * the same timeline. A Sequence is a tween without length or pose that grows as parts are added.
 */
#include "platform/tween/Tween.h"

#include "platform/runtime/Runtime.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tweener.h"

namespace platform {
namespace {

/// Also for a value that is no number.
double NotNegative(float seconds) {
    return seconds > 0 ? seconds : 0;
}

template <class Field>
void Set(const std::weak_ptr<Timeline>& handle, Field Timeline::*field, Field value) {
    if (const auto timeline = handle.lock()) (*timeline).*field = std::move(value);
}

}  // namespace

Tween::Tween(const Object* owner, float seconds, std::function<Pose()> begin) {
    // The handle stays empty, so later calls on it do nothing and IsActive is false.
    if (!owner) return;
    auto timeline = std::make_shared<Timeline>();
    timeline->owner = owner->GetLife();
    timeline->begin = std::move(begin);
    timeline->duration = NotNegative(seconds);
    // Must come before the move, which empties the local pointer.
    m_timeline = timeline;
    Slot<Tweener>().Add(std::move(timeline));
}

Tween Tween::Eased(Ease ease) const {
    Set(m_timeline, &Timeline::ease, ease);
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    Set(m_timeline, &Timeline::delay, NotNegative(seconds));
    return *this;
}

// A negative count loops without end; 0 plays once, like 1.
Tween Tween::Looped(int passes, Loop loop) const {
    Set(m_timeline, &Timeline::passes, passes);
    Set(m_timeline, &Timeline::loop, loop);
    return *this;
}

Tween Tween::Timed(TimeBase base) const {
    Set(m_timeline, &Timeline::base, base);
    return *this;
}

Tween Tween::OnStart(Handler<> handler) const {
    Set(m_timeline, &Timeline::onStart, std::move(handler));
    return *this;
}

Tween Tween::OnUpdate(Handler<> handler) const {
    Set(m_timeline, &Timeline::onUpdate, std::move(handler));
    return *this;
}

Tween Tween::OnComplete(Handler<> handler) const {
    Set(m_timeline, &Timeline::onComplete, std::move(handler));
    return *this;
}

// False once the timeline has completed or been killed, even while it still exists.
bool Tween::IsActive() const {
    const auto timeline = m_timeline.lock();
    return timeline && !timeline->IsOver();
}

void Tween::Kill() const {
    if (const auto timeline = m_timeline.lock()) timeline->Kill();
}

void Tween::RewindAndKill() const {
    // Rewinding has to come first, since a killed timeline no longer rewinds.
    if (const auto timeline = m_timeline.lock()) timeline->Rewind();
    Kill();
}

Sequence::Sequence(const Object* owner) : Tween(owner, 0, nullptr) {}

Sequence Sequence::Then(const Tween& part) const {
    return Add(part, true);
}

// Starts together with the part added last, not with the whole sequence. Then 1 second, Then 2
// seconds, With 5 seconds gives starts of 0, 1 and 1 and a length of 6.
Sequence Sequence::With(const Tween& part) const {
    return Add(part, false);
}

Sequence Sequence::Wait(float seconds) const {
    const auto self = m_timeline.lock();
    if (!self) return *this;
    // Made without the Tweener, so it is the sequence that keeps the pause alive and moves it. It
    // has no pose or handlers and merely takes up time.
    auto pause = std::make_shared<Timeline>();
    pause->duration = NotNegative(seconds);
    self->AddPart(std::move(pause), true);
    return *this;
}

Sequence Sequence::Do(Handler<> handler) const {
    const auto self = m_timeline.lock();
    if (!self) return *this;
    // A part of zero length completes as soon as it is reached, which runs the handler: after a 2
    // second tween, that is 2 seconds in. On a yoyo's way back it is rewound without running it.
    auto call = std::make_shared<Timeline>();
    call->onComplete = std::move(handler);
    self->AddPart(std::move(call), true);
    return *this;
}

Sequence Sequence::Add(const Tween& part, bool afterTheRest) const {
    const auto self = m_timeline.lock();
    const auto added = part.m_timeline.lock();
    // A part meant for a sequence that is gone is killed, or it would go on playing by itself.
    if (!self) part.Kill();
    if (self && added) self->AddPart(added, afterTheRest);
    return *this;
}

void KillTweens(const Object* owner) {
    if (owner) Slot<Tweener>().KillOwnedBy(owner->GetLife());
}

}  // namespace platform

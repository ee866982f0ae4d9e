#pragma once

#include <memory>

#include "platform/base/Signal.h"
#include "platform/runtime/Clock.h"
#include "platform/tween/Ease.h"

namespace platform {

class Timeline;

enum class Loop { Restart, Yoyo };
inline constexpr int kEndless = -1;

/// A change over time; Tweens.h makes them. It runs from the moment it is made, whether or not this handle is kept,
/// and ends with its owner, but not when the owner is deactivated. An empty or ended handle ignores everything.
///
///     ScaleTo(panel, 1, 0.3f).Eased(Ease::OutBack).Delayed(0.1f).OnComplete(this, &RuleView::Opened);
class Tween {
public:
    /// Shows the state at a share of the way.
    using Pose = std::function<void(double)>;

    Tween() = default;
    /// `begin` runs when the tween really starts, after its delay or at its turn: that is the time to read the
    /// starting values. With no owner, nothing runs.
    Tween(const Object* owner, float seconds, std::function<Pose()> begin);

    /// OutQuad unless it is set.
    Tween Eased(Ease ease) const;
    /// Once, before the first pass.
    Tween Delayed(float seconds) const;
    /// `passes` in all, or kEndless; a yoyo's way back counts as one.
    Tween Looped(int passes, Loop loop = Loop::Restart) const;
    /// Scaled unless it is set.
    Tween Timed(TimeBase base) const;

    // Each replaces the one set before. Name a second owner when the callback uses more than the tween's own.

    Tween OnStart(Handler<> handler) const;
    Tween OnUpdate(Handler<> handler) const;
    /// Not when it is killed.
    Tween OnComplete(Handler<> handler) const;

    template <class Owner, class Function>
    Tween OnStart(Owner* owner, Function function) const {
        return OnStart({owner, std::move(function)});
    }

    template <class Owner, class Function>
    Tween OnUpdate(Owner* owner, Function function) const {
        return OnUpdate({owner, std::move(function)});
    }

    template <class Owner, class Function>
    Tween OnComplete(Owner* owner, Function function) const {
        return OnComplete({owner, std::move(function)});
    }

    /// Waiting or running.
    bool IsActive() const;
    /// Leaves things as they are.
    void Kill() const;
    /// Puts things back as they were when it started.
    void RewindAndKill() const;

private:
    friend class Sequence;

    std::weak_ptr<Timeline> m_timeline;
};

/// Tweens one after another or side by side, as one tween. Its parts keep their own eases and owners, and follow
/// its clock. Give a part its settings before handing it over, and the sequence its own after the last part.
///
///     Sequence(this).Then(MoveTo(coin, top, 0.2f)).With(FadeTo(coin, 1, 0.2f)).Wait(1).Do(done).Looped(3);
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object* owner);

    /// After everything so far.
    Sequence Then(const Tween& part) const;
    /// Starts together with the latest Then.
    Sequence With(const Tween& part) const;
    Sequence Wait(float seconds) const;
    /// Runs on each pass forwards.
    Sequence Do(Handler<> handler) const;

private:
    Sequence Add(const Tween& part, bool afterTheRest) const;
};

/// Kills what this very object owns, also inside sequences: a node's moves, but not the fades of its image.
void KillTweens(const Object* owner);

}  // namespace platform

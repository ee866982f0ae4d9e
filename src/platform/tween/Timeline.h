#pragma once

#include <cstdint>
#include <vector>

#include "platform/tween/Tween.h"

namespace platform {

/// What a Tween handle stands for. It is told how much time has passed since it was made, and shows that moment.
class Timeline {
public:
    Life owner;
    std::function<Tween::Pose()> begin;
    /// Of one pass.
    double duration = 0;
    double delay = 0;
    int passes = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    TimeBase base = TimeBase::Scaled;
    Handler<> onStart;
    Handler<> onUpdate;
    Handler<> onComplete;
    /// A step of a loop that goes on until stopped, which moves no more than an endless tween does.
    bool loopStep = false;

    bool IsKilled() const { return m_killed || owner.IsOver(); }
    bool IsOver() const { return m_complete || IsKilled(); }
    /// A part is moved by its sequence and not by the clock.
    bool IsPart() const { return m_isPart; }

    void AddPart(std::shared_ptr<Timeline> part, bool afterTheRest);
    void Seek(double elapsed);
    void Rewind();
    void Kill() { m_killed = true; }
    void KillOwnedBy(const Life& life);

private:
    struct Part {
        double start = 0;
        std::shared_ptr<Timeline> timeline;
    };

    double Length() const;
    bool RunsBackwards(std::int64_t pass) const { return loop == Loop::Yoyo && pass % 2 == 1; }
    void Start();
    void EnterPass(std::int64_t pass);
    void Show(double position);
    void ShowParts(double from, double to);
    void Notify(Handler<> handler) const;

    Tween::Pose m_pose;
    std::vector<Part> m_parts;
    std::int64_t m_pass = 0;
    /// Seconds into the pass, counted forwards also on a yoyo's way back.
    double m_position = 0;
    bool m_isPart = false;
    bool m_started = false;
    bool m_complete = false;
    bool m_killed = false;
};

}  // namespace platform

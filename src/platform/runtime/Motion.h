#pragma once

#include <utility>

namespace platform {

/// Whether anything moves this frame other than endless loops (a turning light, a breathing button, a bobbing
/// bubble, particles that flow until stopped). The window paints fewer frames while only those move. What moves once
/// says so each frame that it moves: one-shot tweens, particles that run out, a frame animation that ends, a glide.
/// It lives in a slot.
class Motion {
public:
    /// While one lives, the tweens made are steps of a loop that goes on until stopped, such as a reel that turns
    /// again after each rest or a hint that comes back until the player moves, and count as endless ones do.
    class LoopSteps {
    public:
        explicit LoopSteps(Motion& motion) : m_motion(motion), m_was(std::exchange(motion.m_loopSteps, true)) {}
        ~LoopSteps() { m_motion.m_loopSteps = m_was; }
        LoopSteps(const LoopSteps&) = delete;
        LoopSteps& operator=(const LoopSteps&) = delete;

    private:
        Motion& m_motion;
        bool m_was;
    };

    void NoteOneShot() { m_oneShot = true; }
    /// Whether a one-shot motion was noted since the last call.
    bool TakeOneShot() { return std::exchange(m_oneShot, false); }
    bool MakesLoopSteps() const { return m_loopSteps; }

private:
    bool m_oneShot = false;
    bool m_loopSteps = false;
};

}  // namespace platform

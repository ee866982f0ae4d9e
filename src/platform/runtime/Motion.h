#pragma once

#include <utility>

namespace platform {

/// Whether anything moves this frame other than endless loops (a turning light, a breathing button, a bobbing
/// bubble, particles that flow until stopped). The window paints fewer frames while only those move. What moves once
/// says so each frame that it moves: one-shot tweens, particles that run out, a frame animation that ends, a glide.
/// It lives in a slot.
class Motion {
public:
    void NoteOneShot() { m_oneShot = true; }
    /// Whether a one-shot motion was noted since the last call.
    bool TakeOneShot() { return std::exchange(m_oneShot, false); }

private:
    bool m_oneShot = false;
};

}  // namespace platform

#pragma once

#include "platform/base/Signal.h"

namespace SDKWrapper {

/// Calls an action every `duration` seconds, counted in frames. It ends with whoever holds it, so the action may
/// capture that holder.
class Timer : public platform::Object {
public:
    static constexpr int kEndless = -1;

    /// Registered with the manager, but not yet running. `unscale` counts real time in place of game time.
    Timer(float duration, int repeat, platform::Action action, bool unscale = false);

    /// Counts from zero, unless it is running already.
    void Start();
    void Stop() { m_isRuning = false; }
    void Pause() { m_isRuning = false; }
    void Resume() { m_isRuning = true; }
    /// Stops it and replaces its settings.
    void Reset(float duration, int repeat, platform::Action action, bool unscale = false);
    /// Stops it and takes it from the manager.
    void Destroy();
    bool IsRuning() const { return m_isRuning; }

    /// Calls at most once: the backlog of a long frame is worked off over the next ones.
    void Run(float detalTime, float unscaleDeltaTime);

private:
    float m_duration;
    int m_repeat;
    platform::Action m_action;
    bool m_unscale;
    bool m_isRuning = false;
    double m_deltaTime = 0;
    int m_repeatCount = 0;
};

}  // namespace SDKWrapper

#pragma once

#include "platform/runtime/Scheduler.h"

namespace Torvane::SDK {

/// A delay in real time that outlives every screen, and of which the latest can be called off.
class WaitTool {
public:
    static void Wait(float time, platform::Action act);
    /// Silences the latest wait alone; earlier ones still end in their actions.
    static void RemoveAll();

private:
    platform::Job m_latest;
};

}  // namespace Torvane::SDK

#pragma once

#include <functional>

#include "platform/base/Signal.h"
#include "platform/runtime/Routine.h"

/// The routines wait in game time and end with the component that runs them: `Run(TimeUtlis::Delay(1, action))`.
namespace Torvane::SDK::TimeUtlis {

/// After a tenth of a second.
platform::Routine Delay(platform::Action action);
platform::Routine Delay(float length, platform::Action action);

/// Ticks once a second: `sucess` at the first tick that is not before `time`, `fail` at each one before it.
platform::Routine Wait(float time, platform::Action sucess, platform::Action fail);

/// The same ticks in real time, with true for the last. It starts at once and outlives every screen.
void Wait(float time, std::function<void(bool)> act);

}  // namespace Torvane::SDK::TimeUtlis

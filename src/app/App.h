#pragma once

#include "platform/runtime/Runtime.h"

namespace app {

/// One run of the game: a runtime with the scene in it. Destroying it without Quit is the process being killed.
class App {
public:
    /// Throws a one-line error when the data folder or the content cannot be used.
    explicit App(platform::Environment environment);

    void Step(double seconds) { m_runtime.Step(seconds); }
    void Quit() { m_runtime.Quit(); }

private:
    platform::Runtime m_runtime;
};

}  // namespace app

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Random.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Environment.h"
#include "platform/runtime/Scheduler.h"

namespace platform {

class DataFolder;
class Input;
class Prefs;
class Resources;
class Scene;
class Terms;

/// What keeps the app paused. It resumes when none is left.
enum class PauseCause { Minimised = 1, Covered = 2 };

/// Owns everything that lives for one run of the app. Making another over the same data folder is a restart.
/// Destroying it is the process ending: pending writes are finished, but no hook or callback runs.
class Runtime {
public:
    /// Throws when the data folder cannot be used.
    explicit Runtime(Environment environment);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();
    static bool Exists();

    /// One frame: input, replies, components, tweens, delays, layout, then the release of what was destroyed.
    void Step(double seconds);

    void Pause(PauseCause cause);
    void Resume(PauseCause cause);
    bool IsPaused() const { return m_pauseCauses != 0; }
    void SetFocus(bool focused);
    /// Gives the quit notice and finishes all writes.
    void Quit();

    const Environment& GetEnvironment() const { return m_environment; }
    Clock& GetClock() { return m_clock; }
    Random& GetRandom() { return m_random; }
    Scheduler& GetScheduler() { return m_scheduler; }
    Scene& GetScene();
    Input& GetInput();
    Resources& GetResources();
    DataFolder& GetFiles();
    Prefs& GetPrefs();
    const Terms& GetTerms();
    /// Its answers arrive within a frame, guarded, and never while the app is paused.
    WebClient& GetWeb();

    /// The one T of this run, made on first use. All "static" state lives in such slots.
    template <class T>
    T& Slot() {
        void* found = FindSlot(&kSlotKey<T>);
        return *static_cast<T*>(found ? found : AddSlot(&kSlotKey<T>, std::make_shared<T>()));
    }

    /// The latest errors that ended a step. A test fails on any that it does not take out.
    std::vector<std::string>& EscapedErrors() { return m_escapedErrors; }

private:
    struct Parts;

    template <class T>
    static constexpr char kSlotKey = 0;

    void* FindSlot(const void* key) const;
    void* AddSlot(const void* key, std::shared_ptr<void> value);
    void SetPauseCauses(unsigned causes);
    void Persist();

    Environment m_environment;
    Clock m_clock;
    Random m_random;
    Scheduler m_scheduler;
    std::vector<std::string> m_escapedErrors;
    unsigned m_pauseCauses = 0;
    bool m_focused = true;
    bool m_begun = false;
    std::unique_ptr<Parts> m_parts;
};

// Shorthands for the current run.

template <class T>
T& Slot() {
    return Runtime::Current().Slot<T>();
}

const Environment& TheEnvironment();
Clock& TheClock();
Random& TheRandom();
Scheduler& TheScheduler();
Scene& TheScene();
Input& TheInput();
Resources& TheResources();
DataFolder& TheFiles();
Prefs& ThePrefs();
WebClient& TheWeb();

/// The term's text in the run's language.
std::string Translate(std::string_view term);

}  // namespace platform

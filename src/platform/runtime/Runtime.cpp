/*
 * Builds the services of one run, registers it as the current one and drives its frames. Step
 * moves the clock first, then hands control to input, web answers, the scene, tweens and scheduled
 * work, and saves changed prefs last. Changes of pause and focus become notices to the scene, and
 * pausing and quitting also write data out. Shorthands such as TheClock go through Current, which
 * throws while there is no run.
 */
#include "platform/runtime/Runtime.h"

#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "platform/audio/AudioDevice.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/HeldWebClient.h"
#include "platform/scene/Scene.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Terms.h"
#include "platform/tween/Tweener.h"

namespace platform {
namespace {

constexpr std::size_t kErrorsKept = 100;

Runtime* currentRuntime = nullptr;

}  // namespace

// Members are built in the order declared and destroyed in reverse, so files must stay above
// prefs, which is built on it.
struct Runtime::Parts {
    explicit Parts(const Environment& environment)
        : files(environment.dataDir),
          prefs(files),
          resources(environment.contentDir, environment.settings),
          terms(environment.contentDir / "texts", environment.language),
          web(std::make_unique<HeldWebClient>(*environment.web)) {}

    DataFolder files;
    Prefs prefs;
    Resources resources;
    Terms terms;
    std::unique_ptr<HeldWebClient> web;
    Input input;
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    std::mutex slotsLock;  // a service may be asked for from any thread
    std::unordered_map<const void*, std::shared_ptr<void>> slots;
    // The keys in the order they were added, which the unordered map does not keep and the
    // destructor needs.
    std::vector<const void*> slotOrder;
};

// The initialisers read m_environment and not the argument, which has been moved from by then.
Runtime::Runtime(Environment environment)
    : m_environment(std::move(environment)),
      m_clock(m_environment.wallClock),
      m_random(m_environment.seed),
      m_scheduler(m_clock) {
    if (currentRuntime) throw std::logic_error("there can be only one runtime at a time");
    m_parts = std::make_unique<Parts>(m_environment);
    // Set last, so that a service that throws while being built leaves no current run behind.
    // Constructors of the services therefore cannot call Current.
    currentRuntime = this;
}

// Users go before what they use: routines, then the scene, then the slots from the youngest, then the services.
Runtime::~Runtime() {
    m_parts->scene->ExpireAll();
    m_scheduler.Clear();
    m_parts->scene.reset();
    while (!m_parts->slotOrder.empty()) {
        // The value dies at the end of the loop body, when it is already out of the map and the
        // order. Its destructor can still ask for older slots, and a slot that it adds is taken by
        // the next turn of the loop.
        const auto slot = m_parts->slots.extract(m_parts->slotOrder.back());
        m_parts->slotOrder.pop_back();
    }
    m_parts->web.reset();
    m_parts.reset();
    currentRuntime = nullptr;
}

Runtime& Runtime::Current() {
    if (!currentRuntime) throw std::logic_error("there is no runtime");
    return *currentRuntime;
}

bool Runtime::Exists() {
    return currentRuntime != nullptr;
}

void Runtime::Step(double seconds) {
    Scene& scene = GetScene();
    // The first step tells the scene its starting state, because later notices are given only on a
    // change.
    if (!std::exchange(m_begun, true) && !IsPaused()) {
        scene.NoticeFocus(m_focused);
        scene.NoticePause(false);
    }

    // Any of these may pause the app, by showing an ad.
    m_clock.Advance(seconds, IsPaused());
    GetInput().Step();
    GetWeb().Poll();
    scene.Update();
    if (!IsPaused()) Slot<Tweener>().Step();
    if (!IsPaused()) m_scheduler.Step();
    scene.LateUpdate();
    scene.ReleaseDestroyed();
    GetPrefs().SaveIfChanged();
}

void Runtime::Pause(PauseCause cause) {
    SetPauseCauses(m_pauseCauses | static_cast<unsigned>(cause));
}

void Runtime::Resume(PauseCause cause) {
    SetPauseCauses(m_pauseCauses & ~static_cast<unsigned>(cause));
}

// The app is paused while any bit is set. With Minimised (1) and Covered (2) the causes are 3;
// resuming Minimised leaves 2, so the app stays paused and nobody is told.
void Runtime::SetPauseCauses(unsigned causes) {
    const bool pausing = causes != 0;
    const bool changed = pausing != IsPaused();
    // Stored before the notices, so that IsPaused already gives the new state to whoever asks from
    // within them.
    m_pauseCauses = causes;
    if (!changed) return;

    if (pausing) GetInput().Cancel();
    if (m_environment.audio) m_environment.audio->SetPaused(pausing);
    GetScene().NoticePause(pausing);
    // Comes after the notice, so that what the scene stores in reply to it is written too. Quit
    // keeps the same order.
    if (pausing) Persist();
}

void Runtime::SetFocus(bool focused) {
    if (std::exchange(m_focused, focused) != focused) GetScene().NoticeFocus(focused);
}

void Runtime::Quit() {
    GetScene().NoticeQuit();
    Persist();
}

void Runtime::Persist() {
    // The prefs are built on the files, so they are saved before the files are flushed.
    GetPrefs().Save();
    GetFiles().Flush();
}

Scene& Runtime::GetScene() {
    return *m_parts->scene;
}

Input& Runtime::GetInput() {
    return m_parts->input;
}

Resources& Runtime::GetResources() {
    return m_parts->resources;
}

DataFolder& Runtime::GetFiles() {
    return m_parts->files;
}

Prefs& Runtime::GetPrefs() {
    return m_parts->prefs;
}

const Terms& Runtime::GetTerms() {
    return m_parts->terms;
}

WebClient& Runtime::GetWeb() {
    return *m_parts->web;
}

// The key is the address of a static that Slot has for each type. The pointer outlives the lock,
// as slots leave the map only in the destructor.
void* Runtime::FindSlot(const void* key) const {
    const std::lock_guard lock(m_parts->slotsLock);
    const auto found = m_parts->slots.find(key);
    return found == m_parts->slots.end() ? nullptr : found->second.get();
}

// Slot builds the value without holding the lock, so T's constructor may ask for other slots. Two
// threads may thus both build one; the first to arrive is kept, and the other caller gets that one
// too.
void* Runtime::AddSlot(const void* key, std::shared_ptr<void> value) {
    const std::lock_guard lock(m_parts->slotsLock);
    const auto [slot, isNew] = m_parts->slots.try_emplace(key, std::move(value));
    if (isNew) m_parts->slotOrder.push_back(key);
    return slot->second.get();
}

void ReportEscapedError(const std::exception& error) {
    Log::Error(error.what());
    if (!currentRuntime) return;
    auto& errors = currentRuntime->EscapedErrors();
    // With 100 kept, the next error pushes out the oldest.
    if (errors.size() == kErrorsKept) errors.erase(errors.begin());
    errors.emplace_back(error.what());
}

const Environment& TheEnvironment() {
    return Runtime::Current().GetEnvironment();
}

Clock& TheClock() {
    return Runtime::Current().GetClock();
}

Random& TheRandom() {
    return Runtime::Current().GetRandom();
}

Scheduler& TheScheduler() {
    return Runtime::Current().GetScheduler();
}

Scene& TheScene() {
    return Runtime::Current().GetScene();
}

Input& TheInput() {
    return Runtime::Current().GetInput();
}

Resources& TheResources() {
    return Runtime::Current().GetResources();
}

DataFolder& TheFiles() {
    return Runtime::Current().GetFiles();
}

Prefs& ThePrefs() {
    return Runtime::Current().GetPrefs();
}

WebClient& TheWeb() {
    return Runtime::Current().GetWeb();
}

std::string Translate(std::string_view term) {
    return Runtime::Current().GetTerms().Get(term);
}

}  // namespace platform

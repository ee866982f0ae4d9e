/*
 * Runs the platform's runtime frame by frame on a virtual clock, so that no test waits for real
 * time. Restart builds each run from the environment, which the constructor fills first. Waiting
 * and pointer gestures all come down to Step, and escaped errors are checked whenever a run ends.
 */
#include "support/RuntimeTest.h"

#include <cmath>

#include "app/Components.h"
#include "platform/input/Input.h"
#include "platform/input/Probe.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Templates.h"
#include "platform/web/WebClient.h"

using namespace platform;

namespace {

constexpr std::int64_t kStartOfTests = 1'768'478'400'000;
constexpr int kDragFrames = 8;

class NoNetwork final : public WebClient {
public:
    Id Send(WebRequest, Done done) override {
        m_waiting[++m_lastId] = std::move(done);
        return m_lastId;
    }
    void Abort(Id id) override { m_waiting.erase(id); }
    // The waiting requests are taken out before any is answered, so a callback may send again
    // without disturbing the loop; its new request fails at the next Poll.
    void Poll() override {
        for (const auto& [id, done] : std::exchange(m_waiting, {})) done({.error = "no network"});
    }
    bool Reachable() const override { return false; }
    std::size_t Pending() const override { return m_waiting.size(); }

private:
    std::map<Id, Done> m_waiting;
    Id m_lastId = 0;
};

}  // namespace

RuntimeTest::RuntimeTest() : wallClock(std::make_shared<VirtualWallClock>(kStartOfTests)) {
    environment.contentDir = Resources::FindContentDir();
    environment.dataDir = dataFolder.Path();
    environment.wallClock = wallClock;
    environment.web = std::make_shared<NoNetwork>();
    Restart();
}

RuntimeTest::~RuntimeTest() {
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void RuntimeTest::Restart() {
    // The errors are kept in the runtime, so they must be checked before it is destroyed.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    if (runtime) runtime->Quit();
    runtime.reset();
    runtime = std::make_unique<Runtime>(environment);
    app::RegisterComponents(TheTemplates());
}

void RuntimeTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Both clocks move by the same amount, the wall clock first, so the frame already sees its
        // new time.
        wallClock->Advance(kFrame);
        runtime->Step(kFrame);
    }
}

void RuntimeTest::Wait(double seconds) {
    // Rounded to the nearest frame, as truncation could lose one to floating-point error: 0.2 s is
    // 12 frames.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

Node* RuntimeTest::Build(const std::string& xml) {
    const std::string path = "Test/Built" + std::to_string(++m_templatesBuilt);
    TheTemplates().Define(path, xml);
    return TheTemplates().Instantiate(path);
}

void RuntimeTest::Tap(std::string_view path) {
    TheInput().Press(Probe::Aim(Probe::Require(path)));
    Step();
    TheInput().Release();
    Step();
}

void RuntimeTest::Drag(Vec2 from, Vec2 to) {
    TheInput().Press(from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Step();
        // A drag from x = 0 to x = 80 moves to 10, 20 and so on up to 80. The step after the loop
        // lets the last position be seen before the release.
        TheInput().Move(from + (to - from) * (static_cast<float>(frame) / kDragFrames));
    }
    Step();
    TheInput().Release();
    Step();
}

std::vector<std::string> RuntimeTest::TakeErrors() {
    return runtime ? std::exchange(runtime->EscapedErrors(), {}) : std::vector<std::string>();
}

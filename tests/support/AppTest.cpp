/*
 * Tests step the app frame by frame, look for nodes by path and act once a condition holds, so
 * waiting is counted in simulated frames and not in real time. Errors that escape a step gather in
 * the runtime and are taken from it at each launch and at the end, which fails a test that did not
 * take them itself.
 */
#include "support/AppTest.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/graphics/Text.h"
#include "platform/input/Probe.h"
#include "platform/scene/Stage.h"
#include "support/Settings.h"

using namespace platform;

namespace {

constexpr std::int64_t kStartOfTests = 1'768'478'400'000;

}  // namespace

// The bases are built in order, so the folder exists before the driver is given its path.
AppTest::AppTest() : Driver({.dataDir = dataFolder.Path()}, kStartOfTests) {
    // A calendar with a day to claim opens by itself, over whatever a test is about.
    SetSignedDays(7);
}

AppTest::~AppTest() {
    // Runs before the driver base is destroyed, while the runtime can still be asked.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void AppTest::Launch() {
    // A restart replaces the runtime, so the errors of the run before it are taken first.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    Driver::Launch();
}

void AppTest::SetSetting(const std::string& asset, const std::string& member, Json value) {
    ReplaceSetting(GetEnvironment().settings, asset, member, std::move(value));
}

void AppTest::SetSignedDays(int days) {
    Server().WithPlayer([days](sandbox::Account& player) { player.SetNumber("checkin.plays", days); });
}

void AppTest::WaitUntil(const std::function<bool()>& holds, double seconds, std::string_view what) {
    // The condition is tested before the time, so one that already holds takes no step, and one
    // that comes true with the last step still counts.
    for (double waited = 0; !holds(); waited += kFrame) {
        if (waited > seconds) throw std::runtime_error(fmt::format("waited {} s in vain for {}", seconds, what));
        Step();
    }
}

void AppTest::WaitFor(std::string_view path, double seconds) {
    WaitUntil([&] { return IsShown(path); }, seconds, path);
}

void AppTest::WaitUntilGone(std::string_view path, double seconds) {
    WaitUntil([&] { return !IsShown(path); }, seconds, fmt::format("{} to go", path));
}

void AppTest::TapWhenReady(std::string_view path, double seconds) {
    // A node that is still sliding or growing into place could slip away between the press and the release.
    std::optional<Vec2> lastAim;
    for (double waited = 0; waited < seconds; waited += kFrame, Step()) {
        try {
            const Vec2 aim = Probe::Aim(Probe::Require(path));
            // Two looks in a row must find the aim less than 3 units apart, with the app not
            // paused.
            if (!Runtime::Current().IsPaused() && lastAim && Length(aim - *lastAim) < 3) break;
            lastAim = aim;
        } catch (const std::runtime_error&) {
            // A node that was missing or out of reach has to be seen twice again.
            lastAim.reset();
        }
    }
    // Running out of time does not throw here; the tap is tried all the same.
    Tap(path);
}

bool AppTest::IsShown(std::string_view path) {
    return Probe::Find(path) != nullptr;
}

std::string AppTest::TextOf(std::string_view path) {
    const Text* text = Probe::Require(path).GetBelow<Text>();
    if (!text) throw std::runtime_error(fmt::format("{} has no text", path));
    return text->GetText();
}

bool AppTest::MeetsBoardGunOrAFreeBubble(const Node& node) {
    const Rect place = Stage::ScreenRect(node);
    const auto meets = [&](std::string_view part) {
        // Any overlap of the rectangles on the screen counts, whatever is drawn on top.
        return !place.Intersection(Stage::ScreenRect(Probe::Require(part))).IsEmpty();
    };
    const auto meetsAFreeBubble = [&] {
        return std::ranges::any_of(Probe::FindAll("FreeBubble"), [&](const Node* bubble) {
            return !place.Intersection(Stage::ScreenRect(*bubble)).IsEmpty();
        });
    };
    return meets("Game/Board/tray") || meets("Game/Gun/m_collider") || meetsAFreeBubble();
}

std::vector<std::string> AppTest::TakeErrors() {
    // The exchange empties the list, so each error is reported once. A test that never launched
    // has no runtime to ask.
    return Runtime::Exists() ? std::exchange(Runtime::Current().EscapedErrors(), {}) : std::vector<std::string>();
}

#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/drive/Driver.h"
#include "platform/log/Log.h"
#include "support/TempFolder.h"

struct AppTestGround {
    platform::LogCapture log;
    TempFolder dataFolder;
};

/// The whole app against the sandbox, played through the driver. The clock begins on 2026-01-15 at noon, UTC.
/// Arrange Server(), Network(), GetDevice() or GetEnvironment() first, then Launch(); launching again is a restart.
/// An error that escapes a step fails the test, unless the test takes it with TakeErrors.
class AppTest : public testing::Test, protected AppTestGround, protected app::Driver {
protected:
    AppTest();
    ~AppTest() override;

    void Launch();
    /// Replaces one member of a settings asset from the next launch on.
    void SetSetting(const std::string& asset, const std::string& member, platform::Json value);
    /// The days of the calendar that the server counts as claimed before today; all seven unless a test says less.
    void SetSignedDays(int days);

    /// Steps until it holds; throws when it does not within that time.
    void WaitUntil(const std::function<bool()>& holds, double seconds = 20, std::string_view what = "a condition");
    void WaitFor(std::string_view path, double seconds = 20);
    void WaitUntilGone(std::string_view path, double seconds = 20);
    /// Waits until nothing is in the way, as a player would, and taps.
    void TapWhenReady(std::string_view path, double seconds = 20);

    static bool IsShown(std::string_view path);
    /// The text on that node, or the first one below it.
    static std::string TextOf(std::string_view path);
    /// Whether the node covers part of the board, of the gun or of a free bubble on the screen.
    static bool MeetsBoardGunOrAFreeBubble(const platform::Node& node);

    std::vector<std::string> TakeErrors();
};

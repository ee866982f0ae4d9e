#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Node.h"
#include "support/TempFolder.h"

/// A bare runtime over the real content and an empty data folder, at 60 frames a second, with no network.
/// An error that escapes a step fails the test, unless the test takes it with TakeErrors.
class RuntimeTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    RuntimeTest();
    ~RuntimeTest() override;

    /// Ends the run and begins another over the same data folder, in `environment` as it is now.
    void Restart();
    void Step(int frames = 1);
    void Wait(double seconds);

    /// Builds a template that is given as text, under the scene's root.
    platform::Node* Build(const std::string& xml);
    /// Presses and releases on the centre of the node whose path ends so; throws when something is in the way.
    void Tap(std::string_view path);
    /// In design pixels from the top left, over a few frames.
    void Drag(platform::Vec2 from, platform::Vec2 to);

    std::vector<std::string> TakeErrors();

    platform::LogCapture log;
    TempFolder dataFolder;
    /// Begins on 2026-01-15 at noon, UTC.
    std::shared_ptr<platform::VirtualWallClock> wallClock;
    platform::Environment environment;
    std::unique_ptr<platform::Runtime> runtime;

private:
    int m_templatesBuilt = 0;
};

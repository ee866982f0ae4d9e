#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/World.h"
#include "platform/draw/Bitmap.h"
#include "platform/scene/Node.h"
#include "sandbox/server/transport/DirectWebClient.h"
#include "sandbox/server/transport/LatentWebClient.h"

namespace platform {
class Window;
}

namespace app {

/// The whole app on a virtual clock of 60 frames a second, played as a person would play it. `lumo-drive` and the
/// journey tests are built on it. A path is the tail of a node's path; positions are design pixels from the top left.
class Driver {
public:
    static constexpr double kFrame = 1.0 / 60;

    /// Sets up the world; the app starts with Launch.
    Driver(const Options& options, std::int64_t utcMilliseconds);
    ~Driver();

    /// Ends the run there is, as closing the window does, and starts another.
    void Launch();
    void Quit();
    /// Ends the run without any notice.
    void Kill();
    /// False once the window, if there is one, was closed.
    bool IsRunning() const;

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Runs after each frame, as the window's painting does.
    void AfterEachFrame(std::function<void()> watch) { m_afterFrame = std::move(watch); }
    /// As on a slower device, from the next frame on.
    void SetFrameSeconds(double seconds) { m_frameSeconds = seconds; }
    double SecondsStepped() const { return m_secondsStepped; }
    /// Moves the wall clock without stepping.
    void Skip(double seconds) { m_clock->Advance(seconds); }
    void Pause();
    void Resume();

    /// Throws, naming what is in the way, when the node is inactive, off screen or covered.
    void Tap(std::string_view path);
    void Tap(const platform::Node& node);
    void Press(platform::Vec2 position);
    void Move(platform::Vec2 position);
    void Release();
    /// Throws when no text field has the focus.
    void Type(std::string text);

    /// Calls the `Show` of a group of the facade, with a delegate that notes what it hears.
    void Open(std::string_view group, const std::vector<std::string>& arguments = {});
    /// What those delegates heard since it was last asked.
    std::vector<std::string> Heard() { return std::exchange(*m_heard, {}); }

    /// The screen as a window `scale` times the design size would show it, text rasterised at that size.
    platform::Bitmap Shot(float scale = 1);
    /// Writes that as PNG.
    void Shot(const std::filesystem::path& file, float scale = 1);

    void SetLatency(double seconds) { m_web->SetLatency(seconds); }
    sandbox::Device& GetDevice() { return m_world.GetDevice(); }
    /// Changes take effect at the next Launch.
    platform::Environment& GetEnvironment() { return m_world.GetEnvironment(); }
    std::int64_t UtcMilliseconds() const { return m_clock->UtcMilliseconds(); }
    /// These two are there unless the settings name another server.
    sandbox::GameServer& Server() { return m_server.value(); }
    sandbox::DirectWebClient& Network() { return *m_network; }

private:
    double StepOnce();

    std::shared_ptr<platform::VirtualWallClock> m_clock;
    World m_world;
    std::optional<sandbox::GameServer> m_server;
    std::shared_ptr<sandbox::DirectWebClient> m_network;
    std::shared_ptr<sandbox::LatentWebClient> m_web;
    std::unique_ptr<platform::Window> m_window;
    std::function<void()> m_afterFrame;
    std::shared_ptr<std::vector<std::string>> m_heard = std::make_shared<std::vector<std::string>>();
    std::optional<App> m_app;
    double m_frameSeconds = kFrame;
    double m_secondsStepped = 0;
    std::uint64_t m_launches = 0;
};

}  // namespace app

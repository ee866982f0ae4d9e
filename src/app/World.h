#pragma once

#include <memory>

#include "app/Options.h"
#include "platform/runtime/Clock.h"
#include "sandbox/device/Device.h"
#include "sandbox/server/GameServer.h"

namespace app {

/// What lies outside the app and outlives a run of it, but for the web: the clock, the device and the settings.
/// This is the place to put real services behind the platform's interfaces.
class World {
public:
    /// Throws when the data folder cannot be used.
    World(const Options& options, std::shared_ptr<platform::WallClock> clock);

    /// True unless the settings name a server.
    bool NeedsOwnServer() const;
    sandbox::GameServer::Options OwnServerOptions() const;
    void UseServer(const sandbox::GameServer& server);

    sandbox::Device& GetDevice() { return m_device; }
    /// What the next run will start in.
    platform::Environment& GetEnvironment() { return m_environment; }

private:
    platform::Json m_settings;
    sandbox::Device m_device;
    platform::Environment m_environment;
};

}  // namespace app

/*
 * Builds the surroundings that a run of the app starts in and keeps them between runs. The
 * constructor fills the environment from the options and lets the device add its part. If the
 * settings name no server, the caller starts one from OwnServerOptions and passes it to UseServer,
 * which must happen before the environment is copied for a run.
 */
#include "app/World.h"

#include "platform/resources/Resources.h"
#include "platform/storage/DataFolder.h"

namespace app {

using namespace platform;

World::World(const Options& options, std::shared_ptr<WallClock> clock)
    : m_settings(options.settings),
      m_device(options.seed),
      m_environment{.contentDir = Resources::FindContentDir(),
                    .dataDir = options.dataDir,
                    .settings = options.settings.Dump(),
                    .kind = options.platform,
                    .language = options.language,
                    .seed = options.seed,
                    .wallClock = std::move(clock)} {
    // Refuses a folder that is in use before the sandbox touches its ledger there.
    const DataFolder usable(options.dataDir);
    m_device.Equip(m_environment);
}

bool World::NeedsOwnServer() const {
    // Reads through the overrides as well, so a server named with --settings counts like a shipped
    // one.
    const Resources resources(m_environment.contentDir, m_environment.settings);
    return resources.LoadSettings("SDKConfigSetting")["serverUrl"].Text().empty();
}

sandbox::GameServer::Options World::OwnServerOptions() const {
    return {.folder = m_environment.dataDir / "sandbox",
            .pictureFolder = m_environment.contentDir / "pictures/Sandbox",
            .clock = m_environment.wallClock,
            .seed = m_environment.seed};
}

void World::UseServer(const sandbox::GameServer& server) {
    const Json wanted = server.ClientSettings();
    for (const auto& [asset, members] : wanted.Members()) {
        // Starts from the user's own members, and the server's win where both set one: {a: 1, b:
        // 2} with {b: 3} gives {a: 1, b: 3}.
        Json merged = m_settings[asset];
        for (const auto& [name, value] : members.Members()) merged.Set(name, value);
        m_settings.Set(asset, std::move(merged));
    }
    // The environment holds the settings as text, so it has to be written anew after each merge.
    m_environment.settings = m_settings.Dump();
}

}  // namespace app

#include <optional>

#include "app/App.h"
#include "app/World.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/services/AddressOpener.h"
#include "platform/web/CurlWebClient.h"
#include "platform/window/Window.h"
#include "sandbox/server/HttpsServer.h"

namespace {

using namespace platform;

void Play(const app::Options& options) {
    app::World world(options, std::make_shared<SystemWallClock>());
    Window window("Lumo");

    std::optional<sandbox::HttpsServer> server;
    if (world.NeedsOwnServer()) {
        auto serverOptions = world.OwnServerOptions();
        serverOptions.requestsKept = 0;
        // The game is its one client.
        world.UseServer(server.emplace(serverOptions, 0, sandbox::HttpsListener::kWorkersForOneClient).Server());
    }

    Environment environment = world.GetEnvironment();
    environment.web = std::make_shared<CurlWebClient>(server ? server->CertificateFile().string() : options.caFile);
    environment.audio = std::make_shared<MixerAudioDevice>();
    environment.addresses = std::make_shared<SystemAddressOpener>();

    app::App game(std::move(environment));
    while (!window.IsClosed()) {
        game.Step(window.AwaitFrame());
        window.Show();
    }
    game.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    return app::RunProgram(app::Program::Game, argc, argv, Play);
}

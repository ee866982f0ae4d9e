#include <optional>

#include "app/App.h"
#include "app/World.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/draw/Bitmap.h"
#include "platform/services/AddressOpener.h"
#include "platform/web/CurlWebClient.h"
#include "platform/window/Window.h"
#include "sandbox/server/HttpsServer.h"

namespace {

using namespace platform;

void Play(const app::Options& options) {
    app::World world(options, std::make_shared<SystemWallClock>());
    // The first use of the cipher library, and a new key, cost the server milliseconds that the window need not wait
    // for.
    std::shared_future<sandbox::Certificate> certificate;
    if (world.NeedsOwnServer())
        certificate = sandbox::HttpsServer::MakeCertificateAhead(world.OwnServerOptions().folder);
    Window window("Lumo");

    std::optional<sandbox::HttpsServer> server;
    if (certificate.valid()) {
        auto serverOptions = world.OwnServerOptions();
        serverOptions.requestsKept = 0;
        // The game is its one client.
        world.UseServer(
            server.emplace(serverOptions, 0, sandbox::HttpsListener::kWorkersForOneClient, certificate).Server());
    }

    // The libraries that the first frame has no need of open one after the other beside the making of the game, first
    // the one that the first request waits for; the window would wait for them had they been linked. While one opens
    // no thread can start, so they come after the threads of the window and the server.
    Environment environment = world.GetEnvironment();
    environment.web = std::make_shared<CurlWebClient>(server ? server->CertificateFile().string() : options.caFile);
    Bitmap::LoadCodecsAhead();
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

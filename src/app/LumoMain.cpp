#include <optional>

#include "app/App.h"
#include "app/World.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/draw/Bitmap.h"
#include "platform/draw/Fonts.h"
#include "platform/services/AddressOpener.h"
#include "platform/web/CurlWebClient.h"
#include "platform/window/Window.h"
#include "sandbox/server/HttpsServer.h"

namespace {

using namespace platform;

/// The libraries that the first picture has no need of open one after the other once it is on show, first the one
/// that the first request waits for; the window would wait for them had they been linked. While one opens no thread
/// can start, and software OpenGL, which makes the first picture's pipelines as it shows it, waits for the dynamic
/// linker as well.
void LoadLibrariesAhead(CurlWebClient& web) {
    web.LoadAhead();
    MixerAudioDevice::LoadAhead();
}

void Play(const app::Options& options) {
    app::World world(options, std::make_shared<SystemWallClock>());
    // The first use of the cipher library, and a new key, cost the server milliseconds that the window need not wait
    // for.
    std::shared_future<sandbox::Certificate> certificate;
    if (world.NeedsOwnServer())
        certificate = sandbox::HttpsServer::MakeCertificateAhead(world.OwnServerOptions().folder);
    // The game lays its texts out as it is made, and its first picture waits for the loading screen's backdrop to be
    // decoded: the typeface's and the pictures' libraries open while the display is being reached.
    Fonts::LoadAhead();
    Bitmap::LoadCodecsAhead();
    Window window("Lumo");

    std::optional<sandbox::HttpsServer> server;
    if (certificate.valid()) {
        auto serverOptions = world.OwnServerOptions();
        serverOptions.requestsKept = 0;
        // The game is its one client.
        world.UseServer(
            server.emplace(serverOptions, 0, sandbox::HttpsListener::kWorkersForOneClient, certificate).Server());
    }

    Environment environment = world.GetEnvironment();
    const auto web = std::make_shared<CurlWebClient>(server ? server->CertificateFile().string() : options.caFile);
    environment.web = web;
    environment.audio = std::make_shared<MixerAudioDevice>();
    environment.addresses = std::make_shared<SystemAddressOpener>();

    app::App game(std::move(environment));
    for (bool first = true; !window.IsClosed(); first = false) {
        game.Step(window.AwaitFrame());
        window.Show();
        if (first) LoadLibrariesAhead(*web);
    }
    game.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    return app::RunProgram(app::Program::Game, argc, argv, Play);
}

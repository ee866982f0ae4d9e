/*
 * Runs the play-money server as a program of its own until it is interrupted or terminated. Serve
 * opens the data folder, starts the server, writes the settings that a client needs next to the
 * server's data, and prints the command that plays against it. The main thread then only waits for
 * a signal, and returning from Serve takes the server down before the folder.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <random>

#include "app/Options.h"
#include "platform/resources/Resources.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "sandbox/server/HttpsServer.h"

namespace {

namespace fs = std::filesystem;

struct Arguments {
    std::string dataDir;
    int port = 0;
    // Drawn afresh for each start unless --seed replaces it.
    std::uint64_t seed = std::random_device()();
};

// Quotes a path for the printed command. Within single quotes a shell takes everything literally
// except the quote itself, so each one closes the quotes, adds an escaped quote and opens them
// again: it's becomes 'it'\''s'.
std::string ShellWord(const fs::path& path) {
    return "'" + platform::Replace(path.string(), "'", R"('\'')") + "'";
}

void Serve(const Arguments& arguments) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Declared before the server, so it is destroyed after it and stays held for as long as the
    // server runs.
    const platform::DataFolder folder(fs::absolute(arguments.dataDir));
    sandbox::HttpsServer https({.folder = folder.Path(),
                                .pictureFolder = platform::Resources::FindContentDir() / "pictures/Sandbox",
                                .seed = arguments.seed,
                                .requestsKept = 0},
                               arguments.port);
    const fs::path settingsFile = folder.Path() / "settings.json";
    // Written on each start and only once the server exists, since the settings come from the
    // running server.
    platform::ReplaceFile(settingsFile, https.Server().ClientSettings().Dump() + "\n");

    fmt::print("Serving play money at {}. To play against it:\n  lumo --settings {} --ca-file {}\n",
               https.Server().Address(), ShellWord(settingsFile), ShellWord(https.CertificateFile()));
    // Output to a pipe is buffered, and the wait below would otherwise keep the message from its
    // reader.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments{.dataDir = app::DefaultDataDir("lumo-sandbox")};
    CLI::App options("Lumo's play-money game server, on the loopback interface", "lumo-sandbox");
    options.add_option("--data-dir", arguments.dataDir, "Where the ledger, settings and certificate live")
        ->type_name("DIR");
    options.add_option("--port", arguments.port, "From 0 to 65535; by default that of the last run, or any free one")
        ->check(CLI::Range(0, 65535).description(""))
        ->type_name("PORT");
    options.add_option("--seed", arguments.seed, "Fixes the server's draws")->type_name("NUMBER");
    try {
        options.parse(argc, argv);
        // Inside the try block, so a failure to start is also reported as one line.
        Serve(arguments);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        return options.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "lumo-sandbox: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

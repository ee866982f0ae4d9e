#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/json/Json.h"
#include "platform/runtime/Environment.h"

namespace app {

/// What `lumo` and `lumo-drive` are started with.
struct Options {
    std::filesystem::path dataDir;
    /// Keyed by asset name; the members replace the shipped ones.
    platform::Json settings = platform::Json::Object();
    std::string caFile;
    platform::PlatformKind platform = platform::PlatformKind::Android;
    std::string language = "en";
    std::uint64_t seed = 1;
    /// The driver runs on screen, in real time.
    bool window = false;
};

enum class Program { Game, Driver };

/// The body of a main function: reads the command line and calls `run`. Any error becomes one line and a failure.
int RunProgram(Program program, int argc, char** argv, const std::function<void(const Options&)>& run);

/// `name` in the user's data folder.
std::filesystem::path DefaultDataDir(const std::string& name);

}  // namespace app

/*
 * Turns the command line into Options and wraps the body of a main function. RunProgram sets the
 * defaults, lets Describe declare what the parser accepts, and then parses and runs inside one try
 * block, so a bad option and a failure in the middle of a run end in the same way. The option
 * callbacks write straight into the caller's Options while parsing, and they check values against
 * the shipped content: settings against the shipped assets, languages against the text folders.
 */
#include "app/Options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <csignal>
#include <map>
#include <random>
#include <span>
#include <vector>

#include "platform/resources/Resources.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"

namespace app {
namespace {

using platform::Json;
using platform::PlatformKind;

// Tells whether a member may take the place of a shipped one. Null on either side fits anything.
// Simple kinds are judged by whether the value can be read as the shipped kind, while lists and
// objects need only be of the same kind: what they contain is not compared.
bool CanReplace(const Json& shipped, const Json& value) {
    if (shipped.IsNull() || value.IsNull()) return true;
    if (shipped.IsBool()) return value.AsBool().has_value();
    if (shipped.IsNumber()) return value.AsDouble().has_value();
    if (shipped.IsString()) return value.AsString().has_value();
    return shipped.GetKind() == value.GetKind();
}

// Reads and checks the file in full before anything uses it, and throws at the first problem, with
// the option and the file named in the message.
Json ReadSettings(const std::string& file) {
    const auto refuse = [&](const std::string& problem) {
        return std::runtime_error(fmt::format("--settings {}: {}", file, problem));
    };
    const auto text = platform::ReadFile(file);
    if (!text) throw refuse("the file cannot be read");

    // Stands when the text parses but is, say, a list; Parse gets the string so that it can put
    // its own message there.
    std::string problem = "it holds no JSON object";
    const auto settings = Json::Parse(*text, &problem);
    if (!settings || !settings->IsObject()) throw refuse(problem);

    const platform::Resources shipped(platform::Resources::FindContentDir(), "");
    for (const auto& [asset, members] : settings->Members()) {
        const Json original = shipped.LoadSettings(asset);
        if (original.IsNull()) throw refuse(fmt::format("there is no settings asset \"{}\"", asset));
        if (!members.IsObject()) throw refuse(fmt::format("\"{}\" is no JSON object", asset));
        for (const auto& [name, value] : members.Members()) {
            // A member for which the shipped asset gives null passes, as CanReplace accepts it,
            // whereas an unknown asset is refused above.
            if (!CanReplace(original[name], value))
                throw refuse(fmt::format("{}.{} is of the wrong kind", asset, name));
        }
    }
    return *settings;
}

/// The codes of the languages that the content has texts in, in order.
std::vector<std::string> ShippedLanguages() {
    std::vector<std::string> codes;
    std::error_code missing;
    // With the error code passed in, a folder that cannot be opened yields no entries instead of
    // throwing.
    for (const auto& entry :
         std::filesystem::directory_iterator(platform::Resources::FindContentDir() / "texts", missing)) {
        const std::string name = entry.path().filename().string();
        // Only lower-case letters make a code: "de" counts, "pt-BR" and "notes.txt" do not.
        const bool isCode = !name.empty() && std::ranges::all_of(name, [](char c) { return c >= 'a' && c <= 'z'; });
        if (entry.is_directory() && isCode) codes.push_back(name);
    }
    std::ranges::sort(codes);
    return codes;
}

/// "a, b or c".
std::string OneOf(const std::vector<std::string>& choices) {
    // One choice is returned bare and none gives an empty string. The early return also keeps
    // size() - 1 below from wrapping round on an empty list.
    if (choices.size() < 2) return platform::Join(choices, "");
    const std::span<const std::string> most(choices.data(), choices.size() - 1);
    return fmt::format("{} or {}", platform::Join(most, ", "), choices.back());
}

/// A check whose description stays out of the help, where the option's own words say what it takes.
CLI::Validator Quietly(CLI::Validator check) {
    check.description("");
    return check;
}

// The callbacks hold a reference to `options`, so it must outlive the parsing. The local `kinds`
// and `languages` are captured by copy, because the callbacks run after this function has
// returned.
void Describe(CLI::App& parser, Options& options, Program program) {
    const std::map<std::string, PlatformKind> kinds = {{"android", PlatformKind::Android},
                                                       {"ios", PlatformKind::IPhone},
                                                       {"desktop", PlatformKind::Desktop},
                                                       {"editor", PlatformKind::Editor}};
    const auto text = [&](const std::string& name, const std::string& help,
                          std::function<void(const std::string&)> take) {
        return parser.add_option_function<std::string>(name, take, help);
    };

    text("--data-dir", "Where the stores live", [&](const auto& dir) { options.dataDir = dir; })->type_name("DIR");
    text("--settings", "JSON keyed by asset name, whose members replace the shipped ones", [&](const auto& file) {
        options.settings = ReadSettings(file);
    })->type_name("FILE");
    parser.add_option("--ca-file", options.caFile, "The certificates to trust in place of the system's")
        ->check(Quietly(CLI::ExistingFile))
        ->type_name("FILE");
    text("--platform", "The kind of device: android (the default), ios, desktop or editor",
         [&options, kinds](const auto& kind) { options.platform = kinds.at(kind); })
        ->check(Quietly(CLI::IsMember(kinds)))
        ->type_name("KIND");
    const std::vector<std::string> languages = ShippedLanguages();
    text("--language", fmt::format("The language of the texts: {}; en by default", OneOf(languages)),
         [&options, languages](const auto& code) {
             // Checked by hand rather than with a validator, so that the message can list the
             // choices.
             if (std::ranges::count(languages, code) == 0) {
                 throw CLI::ValidationError(
                     "--language", fmt::format("there are no texts in \"{}\"; choose {}", code, OneOf(languages)));
             }
             options.language = code;
         })
        ->type_name("CODE");
    parser.add_option("--seed", options.seed, "Fixes the game's and the sandbox's draws")->type_name("NUMBER");
    // For the game the flag is not declared, and giving it is an error.
    if (program == Program::Driver) parser.add_flag("--window", options.window, "Run on screen, in real time");
}

}  // namespace

int RunProgram(Program program, int argc, char** argv, const std::function<void(const Options&)>& run) {
    const bool isGame = program == Program::Game;
    CLI::App parser(
        isGame ? "Link equal dots and merge them." : "Plays Lumo by commands, one a line; see docs/driver.md.",
        isGame ? "lumo" : "lumo-drive");
    Options options{.dataDir = DefaultDataDir("lumo")};
    // Set before the parsing, so that --seed can still override it. The driver keeps the fixed
    // default, which makes its runs repeatable.
    if (isGame) options.seed = std::random_device()();
    Describe(parser, options, program);

    std::signal(SIGPIPE, SIG_IGN);  // a reader or a peer that goes away must not end the game unsaved
    try {
        parser.parse(argc, argv);
        run(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too. It derives from std::exception, so this
        // handler must come first, or asking for help would count as a failure.
        return parser.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

// An empty XDG_DATA_HOME counts as unset. With HOME=/home/me and the name "lumo" the result is
// /home/me/.local/share/lumo; without HOME the path starts at the current directory.
std::filesystem::path DefaultDataDir(const std::string& name) {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data) return std::filesystem::path(data) / name;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share" / name;
}

}  // namespace app

/*
 * Turns one line of text into a call on the driver and a JSON answer. Execute starts an answer
 * that says ok and hands it to Dispatch, which splits off the command name, looks it up in
 * kCommands, checks whether arguments are present as the table wants, and runs the entry. Commands
 * read their arguments through Request and add results to that same answer. A failure travels as
 * an exception, and Execute makes its text the error of a new answer.
 */
#include "app/drive/Console.h"

#include <fmt/core.h>

#include <cmath>

#include "app/drive/Driver.h"
#include "platform/draw/TextLayout.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/input/Probe.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace app {
namespace {

using namespace platform;

/// Ten years: more than any test of dates needs, and far from overflowing a clock.
constexpr double kLongestTime = 3.2e8;
constexpr double kFarthestPosition = 1e6;
/// Of the design size: from a quarter, below the smallest window, to twice it, a dense display's.
constexpr double kSmallestShotScale = 0.25;
constexpr double kLargestShotScale = 2;

struct Request {
    Driver& driver;
    /// All of the line after the command and one blank.
    std::string_view rest;
    Json& answer;

    // Repeated blanks make empty pieces in Split, which are dropped here, so a position with two
    // blanks between X and Y still gives two words.
    std::vector<std::string> Words() const {
        std::vector<std::string> words = Split(rest, ' ');
        std::erase(words, "");
        return words;
    }

    std::string Argument() const { return Trim(rest); }
};

// Both ends of the range are allowed. The test is written as a negation so that a NaN, which fails
// every comparison, is refused along with text that is no number.
double NumberWithin(const std::string& text, double min, double max) {
    const auto number = ParseDouble(text);
    if (!number || !(*number >= min && *number <= max)) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number from {} to {}", text, min, max));
    }
    return *number;
}

double Duration(const Request& request) {
    return NumberWithin(request.Argument(), 0, kLongestTime);
}

Vec2 Position(const Request& request) {
    const auto words = request.Words();
    if (words.size() != 2) throw std::runtime_error("a position is two numbers, X and Y");
    return {NumberWithin(words[0], -kFarthestPosition, kFarthestPosition),
            NumberWithin(words[1], -kFarthestPosition, kFarthestPosition)};
}

Json Describe(const Stage::Entry& entry) {
    const auto tenths = [](float value) { return std::round(value * 10.0) / 10; };
    const Rect rect = entry.placement.toScreen.Bounds(entry.placement.rect);
    Json node = Json::Object({
        {"path", entry.node->Path()},
        {"rect", Json::Array({tenths(rect.min.x), tenths(rect.min.y), tenths(rect.Size().x), tenths(rect.Size().y)})},
    });
    if (Text* text = entry.node->Get<Text>()) {
        node.Set("text", text->GetText());
        const Vec2 up = entry.placement.toScreen.yAxis;
        // The size as it appears on the screen: a font size of 40 with a layout scale of 0.5,
        // under a transform that doubles heights, gives 40. The length of the axis is taken, so
        // rotation does not change it.
        node.Set("fontSize", tenths(text->FontSize() * text->Layout().scale * std::hypot(up.x, up.y)));
    }
    if (const Image* image = entry.node->Get<Image>(); image && image->GetSprite()) {
        node.Set("sprite", image->GetSprite()->Name());
    }
    return node;
}

/// A last word that reads as a number is the scale, and the rest the file, which may hold blanks.
void Shot(const Request& request) {
    const std::string line = request.Argument();
    const std::size_t blank = line.find_last_of(' ');
    // "my shot.png 0.5" gives the file "my shot.png" and the scale 0.5. A lone word is a file even
    // when it is a number. A last number out of range is an error, not a part of the name.
    if (blank == std::string::npos || !ParseDouble(line.substr(blank + 1))) return request.driver.Shot(line);
    const double scale = NumberWithin(line.substr(blank + 1), kSmallestShotScale, kLargestShotScale);
    request.driver.Shot(Trim(line.substr(0, blank)), static_cast<float>(scale));
}

void Tree(const Request& request) {
    const Node* top = request.Argument().empty() ? nullptr : &Probe::Require(request.Argument());
    Json nodes = Json::Array();
    for (const Stage::Entry& entry : TheStage().Survey()) {
        // With a path, the node and what lies under it; without one, every surveyed node that has
        // a parent.
        if (top ? entry.node->IsAtOrUnder(top) : entry.node->Parent() != nullptr) nodes.Push(Describe(entry));
    }
    request.answer.Set("nodes", std::move(nodes));
}

void Ads(const Request& request) {
    using sandbox::AdMode;
    constexpr std::pair<std::string_view, AdMode> kModes[] = {
        {"reward", AdMode::Reward}, {"early", AdMode::Early}, {"fail", AdMode::Fail}, {"none", AdMode::None}};
    for (const auto& [name, mode] : kModes) {
        if (name == request.Argument()) return request.driver.GetDevice().SetAdMode(mode);
    }
    throw std::runtime_error("the ad modes are reward, early, fail and none");
}

void Open(const Request& request) {
    const auto words = request.Words();
    // Dispatch has turned away an empty argument, so there is a first word to take.
    request.driver.Open(words.front(), {words.begin() + 1, words.end()});
}

void Heard(const Request& request) {
    // Asking empties the driver's list, so a second call straight after answers with an empty
    // array.
    const auto calls = request.driver.Heard();
    request.answer.Set("calls", Json::Array({calls.begin(), calls.end()}));
}

struct Command {
    std::string_view name;
    /// One in brackets may be left out.
    std::string_view arguments;
    void (*run)(const Request&);
};

constexpr Command kCommands[] = {
    {"wait", "SECONDS", [](const Request& r) { r.driver.Wait(Duration(r)); }},
    {"tree", "[PATH]", Tree},
    {"tap", "PATH", [](const Request& r) { r.driver.Tap(r.Argument()); }},
    {"press", "X Y", [](const Request& r) { r.driver.Press(Position(r)); }},
    {"move", "X Y", [](const Request& r) { r.driver.Move(Position(r)); }},
    {"release", "", [](const Request& r) { r.driver.Release(); }},
    {"type", "TEXT", [](const Request& r) { r.driver.Type(std::string(r.rest)); }},
    {"shot", "FILE [SCALE]", Shot},
    {"pause", "", [](const Request& r) { r.driver.Pause(); }},
    {"resume", "", [](const Request& r) { r.driver.Resume(); }},
    {"skip", "SECONDS", [](const Request& r) { r.driver.Skip(Duration(r)); }},
    {"latency", "SECONDS", [](const Request& r) { r.driver.SetLatency(Duration(r)); }},
    {"ads", "MODE", Ads},
    {"open", "GROUP [ARG...]", Open},
    {"heard", "", Heard},
    {"pref", "KEY", [](const Request& r) { r.answer.Set("value", ThePrefs().Raw(r.Argument())); }},
};

void Dispatch(Driver& driver, std::string_view line, Json& answer) {
    // For a line of nothing but blanks the search gives npos, and taking the smaller value empties
    // the line, which then fails as a command with an empty name.
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::string_view name = line.substr(0, line.find(' '));
    const Request request{driver, line.substr(std::min(name.size() + 1, line.size())), answer};

    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw std::runtime_error(fmt::format("there is no command \"{}\"", name));

    // Text to type may be blanks alone, so for this command the untrimmed rest counts: with two
    // blanks after the name, one blank is typed.
    const bool given = name == "type" ? !request.rest.empty() : !request.Argument().empty();
    // "wait" alone lacks an argument it needs, and "release now" has one where none is allowed;
    // both are refused. A bracketed argument passes either way.
    if (!command->arguments.starts_with('[') && given == command->arguments.empty()) {
        throw std::runtime_error(Trim(fmt::format("usage: {} {}", name, command->arguments)));
    }
    command->run(request);
}

}  // namespace

Json Execute(Driver& driver, std::string_view line) {
    try {
        // Built inside the try, so results that a command set before it failed do not reach the
        // error answer.
        Json answer = Json::Object({{"ok", true}});
        Dispatch(driver, line, answer);
        return answer;
    } catch (const std::exception& error) {
        return Json::Object({{"ok", false}, {"error", error.what()}});
    }
}

}  // namespace app

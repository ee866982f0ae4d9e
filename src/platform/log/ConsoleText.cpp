#include "platform/log/ConsoleText.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/base/Color.h"

namespace platform {
namespace {

constexpr std::string_view kOpeningTag = "<color=";
constexpr std::string_view kClosingTag = "</color>";
constexpr std::string_view kDefaultColorCode = "\x1b[39m";

std::string CodeOf(Color color) {
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("\x1b[38;2;{};{};{}m", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

std::string ConsoleText(std::string_view line, bool showsColors) {
    const std::size_t opening = line.find(kOpeningTag);
    const std::size_t inside = line.find('>', opening);
    const std::size_t closing = line.rfind(kClosingTag);
    if (closing == std::string_view::npos || inside >= closing) return std::string(line);

    const std::size_t value = opening + kOpeningTag.size();
    const std::optional<Color> color = showsColors ? Color::Parse(line.substr(value, inside - value)) : std::nullopt;
    return fmt::format("{}{}{}{}{}", line.substr(0, opening), color ? CodeOf(*color) : "",
                       line.substr(inside + 1, closing - inside - 1), color ? kDefaultColorCode : "",
                       line.substr(closing + kClosingTag.size()));
}

}  // namespace platform

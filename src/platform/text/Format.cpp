/*
 * Walks the pattern once from the left and copies arguments straight to the result, so braces
 * inside an argument are not expanded.
 */
#include "platform/text/Format.h"

#include "platform/text/Strings.h"

namespace platform {
namespace {

constexpr std::size_t kLongestPlaceholder = std::string_view("{99}").size();

}  // namespace

std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string> arguments) {
    std::string text;
    while (!pattern.empty()) {
        // Zero stands for no placeholder, since a closing brace cannot be at the position of the
        // opening one.
        const std::size_t close = pattern.front() == '{' ? pattern.substr(0, kLongestPlaceholder).find('}') : 0;
        if (close != 0 && close != std::string_view::npos) {
            const std::string_view digits = pattern.substr(1, close - 1);
            if (IsDigits(digits) && *ParseInt(digits) < std::ssize(arguments)) {
                text += arguments.begin()[*ParseInt(digits)];
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        text += pattern.front();
        // A doubled brace is copied once and skipped twice, so {{0}} comes out as {0}.
        pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
    return text;
}

}  // namespace platform

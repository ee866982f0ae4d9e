#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/text/Numbers.h"

namespace platform {

/// A value's default text: a text as it is, a number by `NumberText`, a truth value as "True" or "False".
template <class T>
std::string DefaultText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
        return NumberText(value);
    } else {
        return std::string(value);
    }
}

std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string> arguments);

/// Fills "{0}", "{1}", ... and turns "{{" and "}}" into braces. Made for patterns that come from the server or from a
/// translation: whatever else stands in braces is left as it is, and nothing is ever an error.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatTexts(pattern, {DefaultText(arguments)...});
}

}  // namespace platform

#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Torvane::SDK {

using FlagCallback = std::function<void(bool)>;
/// The text is an error, or the app that was shared to; empty when there is none.
using ResultCallback = std::function<void(bool success, const std::string& text)>;
using LinkCallback = std::function<void(const std::optional<std::string>& link)>;

}  // namespace Torvane::SDK

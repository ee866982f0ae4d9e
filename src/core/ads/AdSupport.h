#pragma once

#include <functional>
#include <string_view>

#include "frame/log/TvDebug.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Runtime.h"

// What the adapters of all formats use.
namespace Torvane::SDK::ads {

inline void Log(std::string_view line) {
    TvDebug::Log(line, ColorType::Ad);
}

/// The editor has no ad network; there every ad succeeds at once.
inline bool InEditor() {
    return platform::TheEnvironment().kind == platform::PlatformKind::Editor;
}

/// Calls a copy, since the callee may ask for the next ad; and its error must not cost the others their notice.
template <class... Params, class... Args>
void Tell(std::function<void(Params...)> callback, const Args&... args) {
    platform::Guard([&] { platform::Call(callback, args...); });
}

}  // namespace Torvane::SDK::ads

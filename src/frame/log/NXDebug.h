#pragma once

#include <string_view>

#include "platform/text/Format.h"

namespace Torvane::SDK {

/// The SDK's log, which can be switched off.
class NXDebug {
public:
    /// On until the SDK starts and sets it from the debug settings.
    static bool EnableLog();
    static void SetEnableLog(bool enable);

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    /// In `color`, a name or "#rrggbb", where the terminal shows colours.
    static void LogColored(std::string_view message, std::string_view color);

    /// `format` holds "{0}", "{1}", ...
    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        if (EnableLog()) Log(platform::Format(format, args...));
    }
};

}  // namespace Torvane::SDK

#pragma once

#include "frame/log/ColorType.h"
#include "frame/log/NXDebug.h"

namespace Torvane::SDK {

/// Log lines that begin with "TvSDK->", in the colour of their category.
class TvDebug : public NXDebug {
public:
    /// `color` is six hexadecimal digits, or empty for a plain line.
    static void Log(std::string_view message, std::string_view color = {});
    static void Log(std::string_view message, ColorType color);

    template <class... Args>
    static void LogFormat(std::string_view format, ColorType color, const Args&... args) {
        if (EnableLog()) Log(platform::Format(format, args...), color);
    }
};

}  // namespace Torvane::SDK

#pragma once

#include <string>
#include <vector>

#include "frame/log/ColorType.h"
#include "platform/base/Color.h"
#include "platform/json/Record.h"

namespace Torvane::SDK {

/// Whether the SDK logs, and in which colours.
struct TvDebugColorConfig {
    struct ColorInfo {
        /// A `ColorType`.
        int index = 0;
        std::string sceneName;
        platform::Color color;
        LUMO_FIELDS(index, sceneName, color)
    };

    /// Never null: an empty one stands in for a missing asset.
    static TvDebugColorConfig* Instance();

    /// Six lower-case hexadecimal digits; grey for a category without a colour.
    std::string GetColor(ColorType type) const;

    bool isDebug = false;
    std::vector<ColorInfo> infoList;
    LUMO_FIELDS(isDebug, infoList)
};

}  // namespace Torvane::SDK

#pragma once

#include <string_view>

#include "frame/settings/TvPropConfig.h"

namespace Torvane::SDK {

class AssetUtil {
public:
    /// The coin for "GOLD", the local cash for "USD", else null.
    static platform::SpritePtr GetCurrencySprite(std::string_view type);
    /// A prop drawn by weight.
    static TvPropConfig::PropInfo GetPropInfo();
};

}  // namespace Torvane::SDK

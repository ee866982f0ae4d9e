/*
 * Picks a currency's picture by its exact, case-sensitive code and draws random props, asking the
 * configs anew on each call.
 */
#include "frame/currency/AssetUtil.h"

#include "frame/settings/TvCurrencyConfig.h"

namespace Torvane::SDK {

platform::SpritePtr AssetUtil::GetCurrencySprite(std::string_view type) {
    if (type == "GOLD") return TvCurrencyConfig::Required().coin.sprite;
    const SpriteAsset* money = type == "USD" ? TvCurrencyConfig::Required().money() : nullptr;
    return money ? money->sprite : nullptr;
}

TvPropConfig::PropInfo AssetUtil::GetPropInfo() {
    return TvPropConfig::Required().GetRandomPropInfo();
}

}  // namespace Torvane::SDK

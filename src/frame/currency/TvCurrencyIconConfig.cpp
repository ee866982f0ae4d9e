/*
 * Sets, sizes and reads the picture of the node's image. The image is reached through icon, which
 * adds it when absent, so no setup call is needed first.
 */
#include "frame/currency/TvCurrencyIconConfig.h"

#include "frame/currency/AssetUtil.h"
#include "frame/currency/Balances.h"
#include "frame/util/GameUtils.h"
#include "platform/graphics/Image.h"

namespace Torvane::SDK {

void TvCurrencyIconConfig::SetIcon(int type) {
    if (type == AssetType::kCash) return SetIcon(AssetUtil::GetCurrencySprite("USD"));
    if (type == AssetType::kCoins) return SetIcon(AssetUtil::GetCurrencySprite("GOLD"));
    TvPropConfig::Required().FindPrpoInfo(std::to_string(type));  // logs a number that is no prop either
}

void TvCurrencyIconConfig::SetIcon(platform::SpritePtr sp2) {
    icon()->SetSprite(std::move(sp2));
}

void TvCurrencyIconConfig::FitSize(int frameSize) {
    const platform::SpritePtr picture = GetSprite();
    // A 100 by 50 picture with frameSize 40 makes the node 40 by 20; without a picture the size
    // stays.
    if (picture) GetNode()->SetSize(GameUtils::GetFitSize(picture->Size(), static_cast<float>(frameSize)));
}

platform::SpritePtr TvCurrencyIconConfig::GetSprite() const {
    return icon()->GetSprite();
}

platform::Image* TvCurrencyIconConfig::icon() const {
    return GetNode()->GetOrAdd<platform::Image>();
}

}  // namespace Torvane::SDK

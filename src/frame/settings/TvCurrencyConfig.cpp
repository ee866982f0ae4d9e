#include "frame/settings/TvCurrencyConfig.h"

#include "frame/settings/AssetUtils.h"
#include "platform/log/Log.h"
#include "platform/text/Terms.h"

#include "platform/text/Numbers.h"

namespace Torvane::SDK {

double CurrencyLocalization::Convert(double serverAmount) const {
    constexpr int kDecimals = 8;
    return platform::RoundHalfEven(serverAmount * platform::Widen(exchangeRate), kDecimals);
}

TvCurrencyConfig* TvCurrencyConfig::Instance() {
    TvCurrencyConfig* asset = AssetUtils::Kept<TvCurrencyConfig>().get();
    if (!asset) platform::Log::Error("货币资源丢失 TvCurrencyConfig");
    return asset;
}

TvCurrencyConfig& TvCurrencyConfig::Required() {
    return AssetUtils::Require(Instance());
}

const CurrencyLocalization* TvCurrencyConfig::LocalCurrency() {
    const TvCurrencyConfig* asset = Instance();
    return asset && asset->enableLocalization ? &asset->GetCurrencyLocalization() : nullptr;
}

const SpriteAsset* TvCurrencyConfig::money() {
    if (!tempMoneyForSetting) return nullptr;
    tempMoneyForSetting->sprite = GetCurrencyLocalization().sprite;
    return &*tempMoneyForSetting;
}

const CurrencyLocalization& TvCurrencyConfig::GetCurrencyLocalization() const {
    if (currencyLocalizations.empty()) throw std::out_of_range("TvCurrencyConfig lists no currency");
    const std::string& language = platform::Runtime::Current().GetTerms().LanguageCode();
    const auto found = std::ranges::find(currencyLocalizations, language, &CurrencyLocalization::language);
    return found == currencyLocalizations.end() ? currencyLocalizations.front() : *found;
}

}  // namespace Torvane::SDK

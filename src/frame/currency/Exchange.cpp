#include "frame/currency/Exchange.h"

#include "frame/currency/Balances.h"
#include "frame/settings/TvCurrencyConfig.h"
#include "platform/text/Numbers.h"

namespace Torvane::SDK {

double Exchange::Rate(int assetType) {
    const CurrencyLocalization* local = assetType == AssetType::kCash ? TvCurrencyConfig::LocalCurrency() : nullptr;
    return local && local->exchangeRate > 0 ? platform::Widen(local->exchangeRate) : 1;
}

}  // namespace Torvane::SDK

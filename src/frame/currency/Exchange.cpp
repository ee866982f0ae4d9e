/*
 * Converts cash amounts with the local currency's rate and hands other amounts back unchanged;
 * Rate and ToDisplay share one test of what is converted.
 */
#include "frame/currency/Exchange.h"

#include "frame/currency/Balances.h"
#include "frame/settings/TvCurrencyConfig.h"
#include "platform/text/Numbers.h"

namespace Torvane::SDK {
namespace {

/// Null for what is not converted.
const CurrencyLocalization* CurrencyFor(int assetType) {
    const CurrencyLocalization* local = assetType == AssetType::kCash ? TvCurrencyConfig::LocalCurrency() : nullptr;
    // A rate of 0 or less counts as no conversion, so Rate gives 1 and ToAccount does not divide
    // by zero.
    return local && local->exchangeRate > 0 ? local : nullptr;
}

}  // namespace

double Exchange::Rate(int assetType) {
    const CurrencyLocalization* local = CurrencyFor(assetType);
    return local ? platform::Widen(local->exchangeRate) : 1;
}

double Exchange::ToDisplay(double amount, int assetType) {
    const CurrencyLocalization* local = CurrencyFor(assetType);
    return local ? local->Convert(amount) : amount;
}

}  // namespace Torvane::SDK

#include "core/server/Awards.h"

#include "core/login/LoginUserInfo.h"
#include "frame/settings/TvCurrencyConfig.h"
#include "platform/text/Numbers.h"

namespace Torvane::SDK {

void LocalizeCash(Balances& award) {
    const CurrencyLocalization* local = TvCurrencyConfig::LocalCurrency();
    if (!local || award.zichanleixing != AssetType::kCash) return;
    if (const std::optional<float> amount = platform::ParseFloat(award.total)) {
        award.total = platform::NumberText(*amount * local->exchangeRate);
    }
}

void LocalizeFirst(std::optional<std::vector<Balances>>& rewards) {
    if (rewards && !rewards->empty()) LocalizeCash(rewards->front());
}

void StoreBalances(const std::vector<Balances>& balances) {
    for (const Balances& balance : balances) {
        if (const auto currency = platform::ParseEnum<eCurrency>(balance.currency)) {
            LoginUserInfo::SetAccount(*currency, balance.total);
        }
    }
}

}  // namespace Torvane::SDK

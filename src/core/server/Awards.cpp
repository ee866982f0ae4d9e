/*
 * Converts cash awards to display amounts in place and writes a reply's balances to the user's
 * account. Passing the same award twice would convert it twice.
 */
#include "core/server/Awards.h"

#include "core/login/LoginUserInfo.h"
#include "frame/currency/Exchange.h"
#include "platform/text/Numbers.h"

namespace Torvane::SDK {

void LocalizeCash(Balances& award) {
    const std::optional<double> amount = platform::ParseDouble(award.total);
    // A total that is no number, or a rate of 1, keeps the server's text exactly as it came.
    if (!amount || Exchange::Rate(award.zichanleixing) == 1) return;
    award.total = platform::NumberText(Exchange::ToDisplay(*amount, award.zichanleixing));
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

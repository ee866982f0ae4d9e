/*
 * Reads the player's balance and turns server prices into the same currency, so that the two can
 * be compared and shown together. Without a local currency, prices stay unconverted and carry a
 * dollar sign.
 */
#include "rewardgames/spin/lucky/LuckyCash.h"

#include <algorithm>

#include "core/device/PhoneInfoWrapper.h"
#include "core/login/LoginUserInfo.h"
#include "frame/settings/TvCurrencyConfig.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Numbers.h"
#include "rewardgames/spin/common/Toasts.h"

namespace Torvane::SDK {

double LuckyCash::Balance() {
    return LoginUserInfo::GetAccount(LoginUserInfo::currency());
}

std::string LuckyCash::Symbol() {
    const CurrencyLocalization* local = TvCurrencyConfig::LocalCurrency();
    return local ? local->symbol : "$";
}

double LuckyCash::Price(float cost) {
    // Clamped before the conversion: a cost of -2 counts as 0, and a balance of 0 covers it.
    const double price = std::max(0.0, platform::Widen(cost));
    const CurrencyLocalization* local = TvCurrencyConfig::LocalCurrency();
    return local ? local->Convert(price) : price;
}

bool LuckyCash::CheckAffordable(float cost) {
    if (Balance() >= Price(cost)) return true;
    PhoneInfoWrapper::ShowCenterToast(platform::Translate("Not enough money to play"), kSpinToastSeconds);
    return false;
}

}  // namespace Torvane::SDK

/*
 * Turns account balances and server amounts into the figures, texts and messages that the cash-out
 * screens share. The text functions build on the balance functions, so a number and its text come
 * from the same source. Nothing is stored between calls: balances, currency and settings are read
 * afresh each time.
 */
#include "cashout/withdraw/WithdrawTexts.h"

#include <cmath>

#include "core/device/PhoneInfoWrapper.h"
#include "core/login/LoginUserInfo.h"
#include "frame/currency/Balances.h"
#include "frame/currency/Exchange.h"
#include "frame/popups/GameToastView.h"
#include "frame/settings/SDKConfigSetting.h"
#include "frame/settings/TvCurrencyConfig.h"
#include "frame/util/GameUtils.h"
#include "frame/util/StaticCategory.h"
#include "platform/runtime/Product.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Format.h"

namespace Torvane::SDK::WithdrawTexts {

using namespace platform;

constexpr float kToastSeconds = 2;

double LocalCash(float serverAmount) {
    // Checked twice: the inner call keeps an infinite or NaN server amount out of the conversion,
    // the outer one catches a result that the conversion itself made infinite.
    return Finite(Exchange::ToDisplay(Widen(Finite(serverAmount)), AssetType::kCash));
}

double CoinBalance() {
    return LoginUserInfo::GetAccount(eCurrency::GOLD);
}

double CashBalance() {
    return Finite(LoginUserInfo::GetAccount(LoginUserInfo::currency()));
}

double CoinWorth(const WithdrawTiers& coinTiers) {
    const WithdrawLimitInfo* first = FirstTier(coinTiers);
    // A cost of zero or less gives no rate, and the total is a divisor below.
    if (!first || first->cost <= 0 || first->total <= 0) return 0;
    // With a first tier of 1000 coins for a total of 10, one unit costs 100 coins, so 2500 coins
    // are worth 25.
    return Finite(CoinBalance() / (static_cast<double>(first->cost) / first->total));
}

std::string CoinText() {
    return GameUtils::ConvertToKMB(CoinBalance(), 2);
}

std::string CashText() {
    return StaticCategory::NumberToUnit(NumberText(CashBalance()), 1);
}

std::string LocalSymbol() {
    return TvCurrencyConfig::Required().GetCurrencyLocalization().symbol;
}

std::string SymbolOf(const WithdrawTiers& tiers) {
    const WithdrawLimitInfo* first = FirstTier(tiers);
    return first ? first->symbol : LocalSymbol();
}

double Finite(double amount) {
    return std::isfinite(amount) ? amount : 0;
}

float Finite(float amount) {
    return std::isfinite(amount) ? amount : 0;
}

void Toast(const std::string& content) {
    GameToastView::Show(content, kToastSeconds, GameToastView::kLowerMiddle);
}

void MailSupport(const std::string& body) {
    const std::string subject = Format("{0}_v{1}", kProductName, TheEnvironment().appVersion);
    PhoneInfoWrapper::sendMail(SDKConfigSetting::Required().customerMail, subject, body);
}

}  // namespace Torvane::SDK::WithdrawTexts

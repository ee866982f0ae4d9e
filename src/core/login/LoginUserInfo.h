#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/login/Vocabulary.h"
#include "core/server/WithdrawTiers.h"

namespace Torvane::SDK {

/// Who is signed in and what they own. It lasts for one run: every launch signs in again.
class LoginUserInfo {
public:
    /// The whole sign-in.
    static SDK::SDKState SDKState();
    static void SetSDKState(SDK::SDKState state);
    static bool IsSignedIn() { return SDKState() == SDK::SDKState::Success; }
    /// The user login.
    static SDK::SDKState VRXState();
    static void SetVRXState(SDK::SDKState state);
    /// The attribution answer.
    static SDK::SDKState AFState();
    static void SetAFState(SDK::SDKState state);
    /// The strategy login.
    static SDK::SDKState ABState();
    static void SetABState(SDK::SDKState state);

    /// The server's time at the user login.
    static const std::string& loginDateTime();
    static void SetLoginDateTime(std::string text);
    /// Whether the server named this user a rewarded one.
    static bool Identity();
    static void SetIdentity(bool rewarded);
    /// The account's cash currency.
    static eCurrency currency();
    static void SetCurrency(eCurrency currency);
    static float Coin_Cash_rate();
    static void SetCoin_Cash_rate(float rate);

    /// `NONE` for a text that names no currency.
    static eCurrency getCurrency(std::string_view name);

    /// In the server's units. Neither form tells the screens: `NoticeAccountChange` does.
    static void SetAccount(eCurrency currency, double value);
    /// Stores only a number that is not negative, and gives the text back.
    static std::string SetAccount(eCurrency currency, std::string value);
    /// For display: cash is converted to the local currency, coins and props never.
    static double GetAccount(eCurrency currency);
    /// In the server's units, as `SetAccount` takes it.
    static double GetStoredAccount(eCurrency currency);
    /// Adds to a balance that is there already.
    static void AccountPay(eCurrency type, double value);

    /// The notice carries all balances, whichever has changed.
    static void NoticeAccountChange(eCurrency changed = eCurrency::NONE);
    static void ServerTimeChange();
    static void LoginABServerSuc();

    static WithdrawTiers moneyWithdrawDatas();
    /// Raises `MoneyWithdrawListChanged`.
    static void SetMoneyWithdrawDatas(WithdrawTiers tiers);
    static WithdrawTiers coinWithdrawDatas();
    /// Raises `CoinWithdrawListChanged`.
    static void SetCoinWithdrawDatas(WithdrawTiers tiers);
    static WithdrawTiers smallWithdrawDatas();
    static void SetSmallWithdrawDatas(WithdrawTiers tiers);
    /// The invitation tiers.
    static WithdrawTiers smallRepeatWithdrawDatas();
    static void SetSmallRepeatWithdrawDatas(WithdrawTiers tiers);
    static WithdrawTiers noviceWithdrawDatas();
    static void SetNoviceWithdrawDatas(WithdrawTiers tiers);
    /// All five lists through their setters, the coin list first.
    static void SetWithdrawDatas(const WithdrawLimitData& tiers);
};

}  // namespace Torvane::SDK

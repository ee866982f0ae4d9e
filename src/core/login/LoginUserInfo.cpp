#include "core/login/LoginUserInfo.h"

#include <map>

#include "frame/currency/Balances.h"
#include "frame/currency/Exchange.h"
#include "frame/events/GameEventManager.h"
#include "frame/net/HttpProcess.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Numbers.h"

namespace Torvane::SDK {
namespace {

struct SignedInState {
    SDKState sdk = SDKState::None;
    SDKState vrx = SDKState::None;
    SDKState af = SDKState::None;
    SDKState ab = SDKState::None;
    std::string loginDateTime;
    bool identity = false;
    eCurrency currency = eCurrency::NONE;
    float coinCashRate = 0;
    std::map<eCurrency, double> accountDic;
    /// By currency, the `HttpProcess::AnswerOrder` of the latest answer whose balance was stored.
    std::map<eCurrency, std::uint64_t> accountOrder;
    WithdrawLimitData tiers;
};

SignedInState& State() {
    return platform::Slot<SignedInState>();
}

}  // namespace

SDKState LoginUserInfo::SDKState() {
    return State().sdk;
}

void LoginUserInfo::SetSDKState(SDK::SDKState state) {
    State().sdk = state;
}

SDKState LoginUserInfo::VRXState() {
    return State().vrx;
}

void LoginUserInfo::SetVRXState(SDK::SDKState state) {
    State().vrx = state;
}

SDKState LoginUserInfo::AFState() {
    return State().af;
}

void LoginUserInfo::SetAFState(SDK::SDKState state) {
    State().af = state;
}

SDKState LoginUserInfo::ABState() {
    return State().ab;
}

void LoginUserInfo::SetABState(SDK::SDKState state) {
    State().ab = state;
}

const std::string& LoginUserInfo::loginDateTime() {
    return State().loginDateTime;
}

void LoginUserInfo::SetLoginDateTime(std::string text) {
    State().loginDateTime = std::move(text);
}

bool LoginUserInfo::Identity() {
    return State().identity;
}

void LoginUserInfo::SetIdentity(bool rewarded) {
    State().identity = rewarded;
}

eCurrency LoginUserInfo::currency() {
    return State().currency;
}

void LoginUserInfo::SetCurrency(eCurrency currency) {
    State().currency = currency;
}

float LoginUserInfo::Coin_Cash_rate() {
    return State().coinCashRate;
}

void LoginUserInfo::SetCoin_Cash_rate(float rate) {
    State().coinCashRate = rate;
}

eCurrency LoginUserInfo::getCurrency(std::string_view name) {
    return platform::ParseEnum<eCurrency>(name).value_or(eCurrency::NONE);
}

void LoginUserInfo::SetAccount(eCurrency currency, double value) {
    // An answer that was overtaken by the answer to a later request tells of a balance older than the stored one. What
    // the client works out itself holds until the next answer.
    std::uint64_t& stored = State().accountOrder[currency];
    if (const std::optional<std::uint64_t> order = HttpProcess::AnswerOrder()) {
        if (*order < stored) return;
        stored = *order;
    }
    State().accountDic[currency] = value;
}

std::string LoginUserInfo::SetAccount(eCurrency currency, std::string value) {
    const std::optional<double> amount = platform::ParseDouble(value);
    if (amount && *amount >= 0) SetAccount(currency, *amount);
    return value;
}

double LoginUserInfo::GetAccount(eCurrency currency) {
    const double stored = GetStoredAccount(currency);
    const bool isCash = currency != eCurrency::GOLD && currency != eCurrency::LUCKY_SLOT;
    return isCash ? Exchange::ToDisplay(stored, AssetType::kCash) : stored;
}

double LoginUserInfo::GetStoredAccount(eCurrency currency) {
    const auto& accounts = State().accountDic;
    const auto found = accounts.find(currency);
    return found == accounts.end() ? 0 : found->second;
}

void LoginUserInfo::AccountPay(eCurrency type, double value) {
    auto& accounts = State().accountDic;
    if (const auto found = accounts.find(type); found != accounts.end()) found->second += value;
}

void LoginUserInfo::NoticeAccountChange(eCurrency) {
    const double coins = GetAccount(eCurrency::GOLD);
    GameEventManager::Dispatch(eventType::AccountChange,
                               {coins, GetAccount(currency()), coins * platform::Widen(Coin_Cash_rate())});
}

void LoginUserInfo::ServerTimeChange() {
    GameEventManager::Dispatch(eventType::ServerTime, {loginDateTime()});
}

void LoginUserInfo::LoginABServerSuc() {
    GameEventManager::Dispatch(eventType::LoginABServer);
}

WithdrawTiers LoginUserInfo::moneyWithdrawDatas() {
    return State().tiers.CASH;
}

void LoginUserInfo::SetMoneyWithdrawDatas(WithdrawTiers tiers) {
    State().tiers.CASH = std::move(tiers);
    GameEventManager::Dispatch(eventType::MoneyWithdrawListChanged);
}

WithdrawTiers LoginUserInfo::coinWithdrawDatas() {
    return State().tiers.COIN;
}

void LoginUserInfo::SetCoinWithdrawDatas(WithdrawTiers tiers) {
    State().tiers.COIN = std::move(tiers);
    GameEventManager::Dispatch(eventType::CoinWithdrawListChanged);
}

WithdrawTiers LoginUserInfo::smallWithdrawDatas() {
    return State().tiers.MICRO;
}

void LoginUserInfo::SetSmallWithdrawDatas(WithdrawTiers tiers) {
    State().tiers.MICRO = std::move(tiers);
}

WithdrawTiers LoginUserInfo::smallRepeatWithdrawDatas() {
    return State().tiers.INVITE;
}

void LoginUserInfo::SetSmallRepeatWithdrawDatas(WithdrawTiers tiers) {
    State().tiers.INVITE = std::move(tiers);
}

WithdrawTiers LoginUserInfo::noviceWithdrawDatas() {
    return State().tiers.NEWEST;
}

void LoginUserInfo::SetNoviceWithdrawDatas(WithdrawTiers tiers) {
    State().tiers.NEWEST = std::move(tiers);
}

void LoginUserInfo::SetWithdrawDatas(const WithdrawLimitData& tiers) {
    SetCoinWithdrawDatas(tiers.COIN);
    SetMoneyWithdrawDatas(tiers.CASH);
    SetSmallWithdrawDatas(tiers.MICRO);
    SetSmallRepeatWithdrawDatas(tiers.INVITE);
    SetNoviceWithdrawDatas(tiers.NEWEST);
}

}  // namespace Torvane::SDK

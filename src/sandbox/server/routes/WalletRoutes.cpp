#include "sandbox/server/routes/WalletRoutes.h"
#include "sandbox/server/Words.h"

#include <algorithm>
#include <cmath>

#include "sandbox/server/Call.h"
#include "sandbox/server/routes/InvitationRoutes.h"
#include "sandbox/server/routes/SignInRoutes.h"

namespace sandbox {
namespace {

constexpr std::string_view kMethods[] = {"Paypal", "CashApp", "giftcard-amazon"};
constexpr int kStatusUnderReview = 1;
constexpr int kStatusPaid = 3;
/// A converted total arrives as a 32-bit float.
constexpr double kTotalTolerance = 1e-5;

struct Tier {
    const char* list;
    WithdrawalKind kind;
    Currency source;
    Amount payout;
    std::int64_t coinCost = 0;
    int activeDays = 0;
};

constexpr Tier kTiers[] = {
    {"CASH", WithdrawalKind::Ordinary, Currency::Cash, Amount::Whole(3)},
    {"CASH", WithdrawalKind::Ordinary, Currency::Cash, Amount::Whole(10), 0, 3},
    {"CASH", WithdrawalKind::Ordinary, Currency::Cash, Amount::Whole(50), 0, 7},
    {"COIN", WithdrawalKind::Ordinary, Currency::Coins, Amount::Whole(1), 1'000'000},
    {"COIN", WithdrawalKind::Ordinary, Currency::Coins, Amount::Whole(5), 5'000'000, 3},
    {"COIN", WithdrawalKind::Ordinary, Currency::Coins, Amount::Whole(20), 20'000'000, 7},
    {"MICRO", WithdrawalKind::MultiDayGift, Currency::Cash, kMultiDayGiftPayout},
    {"INVITE", WithdrawalKind::Invitation, Currency::Cash, Amount::Whole(1)},
    {"NEWEST", WithdrawalKind::Novice, Currency::Cash, kNovicePayout},
};

struct Condition {
    int target;
    int status;
    const char* text;

    bool IsMet() const { return status >= target; }
};

std::vector<Condition> ConditionsOf(const Tier& tier, const Account& account) {
    std::vector<Condition> conditions;
    if (tier.activeDays > 0) conditions.push_back({tier.activeDays, ActiveDays(account), "Play on different days"});
    return conditions;
}

bool AllMet(const std::vector<Condition>& conditions) {
    return std::ranges::all_of(conditions, &Condition::IsMet);
}

Json VerdictJson(const Call& call, const std::vector<Condition>& conditions) {
    Json list = Json::Array();
    for (const Condition& condition : conditions) {
        list.Push(Json::Object({{"target", condition.target},
                                {"status", std::min(condition.status, condition.target)},
                                {"msg", Say(call, condition.text)}}));
    }
    return Json::Object({{"match", AllMet(conditions)}, {"conditions", list}});
}

Json Tiers(Call& call) {
    std::map<std::string_view, Json> lists;
    for (const Tier& tier : kTiers) {
        const Json verdict = VerdictJson(call, ConditionsOf(tier, *call.account));
        for (const std::string_view method : kMethods) {
            lists[tier.list].Push(Json::Object({{"zhifufangshi", method},
                                                {"total", tier.payout.ToNumber()},
                                                {"cost", tier.coinCost},
                                                {"times", 0},
                                                {"few_flag", 0},
                                                {"costType", static_cast<int>(tier.source)},
                                                {"extensions", verdict}}));
        }
    }
    Json data;
    for (auto& [name, list] : lists) data.Set(name, std::move(list));
    return data;
}

/// The request names its tier by the total that the player saw, which may be converted.
const Tier& FindTier(const Call& call, WithdrawalKind kind, Currency source) {
    const double total = call.Number("total");
    for (const double rate : call.backend.exchangeRates) {
        for (const Tier& tier : kTiers) {
            const double shown = tier.payout.ToNumber() * rate;
            if (tier.kind == kind && tier.source == source && std::abs(total - shown) <= shown * kTotalTolerance) {
                return tier;
            }
        }
    }
    throw Refusal(ErrorCode::BadRequest, "no such tier");
}

/// Checks that there is a payee, and returns the payment method.
std::string PaymentMethod(const Call& call) {
    call.Text("shoukuanzhanghao");
    std::string method = call.Text("zhifufangshi");
    if (std::ranges::count(kMethods, method) == 0) throw Refusal(ErrorCode::BadRequest, "no such payment method");
    return method;
}

Amount AmountOf(const Call& call, std::string_view name) {
    const std::optional<Amount> amount = Amount::FromNumber(call.Number(name));
    if (!amount) throw Refusal(ErrorCode::BadRequest, "the amount is out of range");
    return *amount;
}

Json Withdraw(Call& call) {
    Account& account = *call.account;
    const std::string method = PaymentMethod(call);
    const Tier& tier = FindTier(call, WithdrawalKind::Ordinary, static_cast<Currency>(call.Integer("zichanleixing")));
    if (!AllMet(ConditionsOf(tier, account))) throw Refusal(ErrorCode::ConditionsUnmet, "the conditions are not met");

    account.Debit({tier.source, tier.source == Currency::Coins ? Amount::Whole(tier.coinCost) : tier.payout});
    account.AddWithdrawal(tier.kind, tier.source, method, tier.payout);
    return {};
}

std::string GiftCardKey(Amount value) {
    return "giftCards." + value.ToText();
}

Amount TakeGiftCard(Call& call) {
    const Amount value = AmountOf(call, "total");
    const std::int64_t held = call.account->Number(GiftCardKey(value));
    if (held <= 0) throw Refusal(ErrorCode::ConditionsUnmet, "no gift card of this value was won");
    call.account->SetNumber(GiftCardKey(value), held - 1);
    return value;
}

/// None when everything earned was claimed already.
std::optional<Amount> ProgramPayout(const Call& call, WithdrawalKind kind) {
    if (kind == WithdrawalKind::Ordinary) throw Refusal(ErrorCode::BadRequest, "no such tier");
    const Tier& tier = FindTier(call, kind, Currency::Cash);
    const int earned = kind == WithdrawalKind::Invitation ? CompletedFriends(*call.account) / kFriendsPerReward : 1;
    const int claimed = call.account->WithdrawalCount(kind);
    if (claimed < earned) return tier.payout;
    if (claimed == 0) throw Refusal(ErrorCode::LimitReached, "nothing left to claim");
    return std::nullopt;
}

/// These are prizes of their own and leave the balances alone. A program's prize that was claimed already is answered
/// as its claim was, and applied for once.
Json WithdrawFixed(Call& call) {
    const std::string method = PaymentMethod(call);
    const auto kind = static_cast<WithdrawalKind>(call.Integer("tixianleixing"));
    const std::optional<Amount> payout =
        kind == WithdrawalKind::GiftCard ? TakeGiftCard(call) : ProgramPayout(call, kind);
    if (payout) call.account->AddWithdrawal(kind, Currency::Cash, method, *payout);
    return {};
}

Json History(Call& call) {
    const auto source = static_cast<Currency>(call.Integer("zichanleixing"));
    const auto kind = static_cast<WithdrawalKind>(call.Integer("tixianleixing"));
    Json list = Json::Array();
    Amount paidOut;
    for (const Withdrawal& withdrawal : call.account->Withdrawals()) {
        if (withdrawal.source != source || withdrawal.kind != kind) continue;
        const bool paid = call.now - withdrawal.appliedAt >= kReviewSeconds;
        if (paid) paidOut = paidOut + withdrawal.payout;
        list.Push(Json::Object({{"id", std::to_string(withdrawal.id)},
                                {"zichanleixing", static_cast<int>(source)},
                                {"zhifufangshi", withdrawal.method},
                                {"total", withdrawal.payout.ToNumber()},
                                {"status", paid ? kStatusPaid : kStatusUnderReview},
                                {"tixianshijian", std::to_string(withdrawal.appliedAt)}}));
    }
    return Json::Object(
        {{"total", paidOut.ToNumber()}, {"list", list}, {"zhanghuyue", NumericBalancesJson(*call.account)}});
}

Json Transact(Call& call) {
    const std::optional<Currency> currency = CurrencyNamed(call.Text("currency"));
    if (!currency) throw Refusal(ErrorCode::BadRequest, "no such currency");
    call.account->Credit({*currency, AmountOf(call, "total")});
    return Json::Object({{"currency", WireName(*currency)},
                         {"total", call.account->Balance(*currency).ToText()},
                         {"zichanleixing", std::to_string(static_cast<int>(*currency))}});
}

}  // namespace

void GrantGiftCard(Account& account, Amount value) {
    account.Count(GiftCardKey(value));
}

void AddWalletRoutes(Catalog& catalog) {
    catalog.AddRoute({"POST", "/zhanghu/jiaoyi", Transact});
    catalog.AddRoute({"GET", "/zhanghu/qiaduoshaofan", Tiers});
    catalog.AddRoute({"GET", "/zhanghu/qiafan", History});
    catalog.AddRoute({"POST", "/zhanghu/qiafan", Withdraw});
    catalog.AddRoute({"POST", "/zhanghu/gudingqiafan", WithdrawFixed});
}

}  // namespace sandbox

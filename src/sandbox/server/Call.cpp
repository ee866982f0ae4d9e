/*
 * Reads typed members from a request's body and builds the JSON of rewards and balances for the
 * answers. The three readers all end in Required, which turns an absent value into a Refusal, so a
 * handler can use what it gets without testing it. Both balance lists are drawn from Holdings and
 * therefore agree in content and order.
 */
#include "sandbox/server/Call.h"

#include <fmt/core.h>

#include "sandbox/server/Pictures.h"

namespace sandbox {
namespace {

// Counted in bytes: a text of 320 passes and one of 321 is refused.
constexpr std::size_t kLongestText = 320;

template <typename T>
T Required(std::optional<T> value, std::string_view name) {
    if (!value) throw Refusal(ErrorCode::BadRequest, fmt::format("{} is missing or malformed", name));
    return std::move(*value);
}

// Coins and cash are listed even at zero, and props only when there are some. An account with
// nothing but 5 coins gives coins 5 and cash 0.
std::vector<Reward> Holdings(const Account& account) {
    std::vector<Reward> holdings;
    for (const Currency currency : {Currency::Coins, Currency::Cash, Currency::Props}) {
        const Amount amount = account.Balance(currency);
        if (currency != Currency::Props || amount != Amount()) holdings.push_back({currency, amount});
    }
    return holdings;
}

}  // namespace

std::string Call::Text(std::string_view name) const {
    std::optional<std::string> text = body[name].AsString();
    // Empty and overlong texts are dropped here, so they meet the same refusal as a missing
    // member.
    if (text && (text->empty() || text->size() > kLongestText)) text.reset();
    return Required(std::move(text), name);
}

int Call::Integer(std::string_view name) const {
    return Required(body[name].AsInt(), name);
}

double Call::Number(std::string_view name) const {
    return Required(body[name].AsDouble(), name);
}

std::string Call::PictureAddress(std::string_view name) const {
    // The name comes without its extension.
    return fmt::format("{}{}{}.png", backend.address, kPicturePath, name);
}

// The currency goes out twice, as the enum's number and as its wire name, so renumbering Currency
// would change the answers.
Json RewardJson(const Reward& reward) {
    return Json::Object({{"id", reward.id},
                         {"zichanleixing", static_cast<int>(reward.currency)},
                         {"currency", WireName(reward.currency)},
                         {"total", reward.amount.ToText()}});
}

Json RewardsJson(const std::vector<Reward>& rewards) {
    Json list = Json::Array();
    for (const Reward& reward : rewards) list.Push(RewardJson(reward));
    return list;
}

Json BalancesJson(const Account& account) {
    return RewardsJson(Holdings(account));
}

Json NumericBalancesJson(const Account& account) {
    Json list = Json::Array();
    for (const Reward& holding : Holdings(account)) {
        list.Push(Json::Object({{"zichanleixing", static_cast<int>(holding.currency)},
                                {"currency", WireName(holding.currency)},
                                {"total", holding.amount.ToNumber()}}));
    }
    return list;
}

}  // namespace sandbox

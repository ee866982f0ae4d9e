#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/server/Catalog.h"
#include "sandbox/server/Dice.h"
#include "sandbox/server/Refusal.h"
#include "sandbox/server/ledger/Ledger.h"

namespace sandbox {

/// One line of a "/stat" batch.
struct StatRecord {
    std::string table;
    std::vector<std::string> fields;
};

/// What lasts from one request to the next.
struct Backend {
    Ledger ledger;
    Dice dice;
    /// Where clients reach the server, without a final slash.
    std::string address;
    /// The rates by which a client may have converted a tier's total, the likeliest first.
    std::vector<double> exchangeRates;
    Catalog catalog;
    /// The latest only.
    std::deque<StatRecord> statRecords;
};

/// One authenticated, deciphered request, inside its transaction.
struct Call {
    Backend& backend;
    /// The JSON object of a POST or PUT; the pairs of a GET, as texts.
    const Json& body;
    /// The segment in place of the route's "*".
    std::string argument;
    /// Unix seconds.
    std::int64_t now;
    /// Present for every route that needs a sign-in.
    std::optional<Account> account;

    /// Members of the body. These refuse the request when the member is missing, empty, overlong or of another type.
    std::string Text(std::string_view name) const;
    int Integer(std::string_view name) const;
    double Number(std::string_view name) const;

    /// The address of content/pictures/Sandbox/NAME.
    std::string PictureAddress(std::string_view name) const;
};

/// {id, zichanleixing, currency, total}, with the total as a text.
Json RewardJson(const Reward& reward);
Json RewardsJson(const std::vector<Reward>& rewards);
/// The coin and cash balances, and the props when there are any.
Json BalancesJson(const Account& account);
/// The same as {zichanleixing, currency, total}, with the total as a number.
Json NumericBalancesJson(const Account& account);

}  // namespace sandbox

/*
 * Damages one value of a JSON document and describes the change as a path, such as
 * "data.list.0.total missing". Damage picks the data or the whole envelope. Damaged and
 * WithDamagedPart then call each other: one decides whether to hit a value or go into it, the
 * other draws a part and rebuilds a copy of the container around the result, while `told` grows by
 * one step for each level.
 */
#include "simulation/Damage.h"

#include <fmt/core.h>

#include <limits>

namespace simulation {
namespace {

using platform::Json;

constexpr double kMissingShare = 0.3;
/// The odds of a list or record being hit as a whole, against those of one of its parts.
constexpr double kWholeOdds = 0.6;

// Returned by value, since OneOf gives a reference into an array that ends with this call.
Json Oddity(Dice& dice) {
    const Json oddities[] = {nullptr,
                             true,
                             0,
                             1,
                             -1,
                             99,
                             0.5,
                             std::numeric_limits<int>::max(),
                             std::numeric_limits<int>::min(),
                             1e30,
                             -1e300,
                             "",
                             "x",
                             "0",
                             "-7",
                             "1e39",
                             "NaN",
                             "2147483647",
                             Json::Array(),
                             Json::Array({nullptr, 1}),
                             Json::Array({Json::Object()}),
                             Json::Object()};
    return dice.OneOf(oddities);
}

/// Nothing when the value is to go missing.
std::optional<Json> Damaged(const Json& value, Dice& dice, std::string& told);

// `whole` must have at least one part, or there is nothing to draw from; the callers check the
// size first.
Json WithDamagedPart(const Json& whole, Dice& dice, std::string& told) {
    const std::size_t hit = dice.Below(0, static_cast<int>(whole.Size()));
    if (whole.IsObject()) {
        const auto& [name, value] = whole.Members()[hit];
        told += "." + name;
        Json record = whole;
        if (const std::optional<Json> part = Damaged(value, dice, told)) return record.Set(name, *part);
        record.Remove(name);
        return record;
    }
    told += fmt::format(".{}", hit);
    std::vector<Json> items = whole.Items();
    if (const std::optional<Json> part = Damaged(items[hit], dice, told)) {
        items[hit] = *part;
    } else {
        items.erase(items.begin() + hit);
    }
    return Json::Array(std::move(items));
}

// A container with two parts is itself hit with a chance of 0.6 / 3.6, one in six, and a larger
// one is entered more often still. A size of 0 ends the descent without a draw.
bool GoesDeeper(const Json& value, Dice& dice) {
    return value.Size() > 0 && !dice.Chance(kWholeOdds / (kWholeOdds + 1 + value.Size()));
}

std::optional<Json> Damaged(const Json& value, Dice& dice, std::string& told) {
    if (GoesDeeper(value, dice)) return WithDamagedPart(value, dice, told);
    // Text that parses as JSON is damaged inside and dumped again, so the value stays a string.
    // Text that does not parse counts as null here and is hit as a whole.
    const Json inner = value.IsString() ? Json::Parse(value.Text()).value_or(Json()) : Json();
    if (GoesDeeper(inner, dice)) return WithDamagedPart(inner, dice, told).Dump();
    if (dice.Chance(kMissingShare)) {
        told += " missing";
        return std::nullopt;
    }
    const Json oddity = Oddity(dice);
    told += " = " + oddity.Dump();
    return oddity;
}

}  // namespace

std::string Damage(Json& document, Dice& dice) {
    // Most damage to the envelope itself is just another failed request.
    constexpr double kDataShare = 0.95;
    const bool inData = document["data"].Size() > 0 && dice.Chance(kDataShare);
    std::string told = inData ? "data" : "envelope";
    if (inData) {
        document.Set("data", WithDamagedPart(document["data"], dice, told));
    } else {
        // An envelope that goes missing altogether becomes null.
        document = Damaged(document, dice, told).value_or(Json());
    }
    return told;
}

}  // namespace simulation

/*
 * Builds the JSON answer of a game and keeps a play's state in the account. State sits under keys
 * that start with the play's code, so games share one account without mixing counters or promised
 * prizes. A begin can fix a prize through PreAward, and the next end takes that same prize through
 * TakePreAward. The prizes of an end travel in the block, while Double credits its bonus itself.
 */
#include "sandbox/server/games/Game.h"

#include <fmt/core.h>

namespace sandbox {
namespace {

constexpr std::string_view kPlays = "plays";
constexpr std::string_view kPreAward = "preAward";

Json AdCounts(bool video, bool interstitial) {
    return Json::Object({{"video", video ? 1 : 0}, {"interstitial", interstitial ? 1 : 0}, {"natives", 0}});
}

Json PacingJson(const InterstitialPacing& pacing) {
    return Json::Object({{"interstitial", pacing.enabled ? 1 : 0},
                         {"interstitialMax", pacing.mostPerDay},
                         {"interstitialClose", pacing.declinesBetween},
                         {"interstitialBegin", pacing.declinesBeforeFirst}});
}

}  // namespace

// The balances are read during this call, so a reward must be credited before it to show in them.
Json GameBlock::ToJson(const Account& account) const {
    const Json ads = AdCounts(needsVideo, interstitialOnClaim);
    const Json balances = BalancesJson(account);
    return Json::Object({
        {"ads", Json::Object({{"preload", AdCounts(true, true)}, {"expectation", ads}, {"reality", ads}})},
        {"balances", balances},
        {"total", total},
        {"level", level},
        {"ttl", ttl},
        {"doubled", doubled},
        {"begin_countdown", std::to_string(beginCountdown)},
        {"play_countdown", std::to_string(playCountdown)},
        {"extensions_json", Json::Object({{"action", PacingJson(pacing).Dump()}, {"subAction", subAction.Dump()}})},
        {"pre_award", preAward ? RewardJson(*preAward) : Json()},
        {"extensions", extensions},
        {"rewards", RewardsJson(rewards)},
        {"zhanghuyue", balances},
    });
}

std::string Play::Key(std::string_view name) const {
    return fmt::format("{}.{}", code, name);
}

int Play::PlaysToday() const {
    return account.CountedToday(Key(kPlays));
}

// The day's counter is raised first and its new value compared: with a limit of 20 the 20th play
// passes, and the 21st throws before the lifetime counter moves.
void Play::CountPlay(int mostPerDay) {
    if (account.CountToday(Key(kPlays)) > mostPerDay) throw Refusal(ErrorCode::LimitReached, "no plays left today");
    account.Count(Key(kPlays));
}

Json Play::DailyLimitJson(int mostPerDay) const {
    return Json::Object(
        {{"envelope", account.Number(Key(kPlays))}, {"dailyEnvelope", PlaysToday()}, {"dailyEnvelopeMax", mostPerDay}});
}

Reward Play::PreAward(const std::function<Reward()>& draw) {
    if (std::optional<Reward> promised = Recall(kPreAward)) return *promised;
    Reward drawn = draw();
    Remember(kPreAward, drawn);
    return drawn;
}

// Going through PreAward gives a prize even to an end that had no begin. Forgetting it afterwards
// makes the next begin draw afresh.
Reward Play::TakePreAward(const std::function<Reward()>& draw) {
    Reward promised = PreAward(draw);
    account.Forget(Key(kPreAward));
    return promised;
}

Reward Play::Discounted(const Reward& reward) const {
    const Json& asked = Extra("discount");
    // A missing discount counts as 0 and leaves the reward whole; one that is no number becomes -1
    // and is refused. The value is the share that remains: 0.3 leaves 30 percent.
    const double discount = asked.IsNull() ? 0 : asked.AsDouble().value_or(-1);
    if (discount < 0 || discount > 1) throw Refusal(ErrorCode::BadRequest, "discount must lie between 0 and 1");
    return discount == 0 ? reward : reward.Scaled(discount);
}

std::optional<Reward> Play::Recall(std::string_view name) const {
    // Text that does not parse, an unknown currency or an absent amount all count as nothing kept,
    // and PreAward then draws.
    const Json kept = Json::Parse(account.Text(Key(name))).value_or(Json());
    const std::optional<Currency> currency = CurrencyNamed(kept["currency"].Text());
    const std::optional<std::int64_t> millionths = kept["millionths"].AsInt64();
    if (!currency || !millionths) return std::nullopt;
    return Reward{*currency, Amount::Millionths(*millionths), kept["id"].Text()};
}

void Play::Remember(std::string_view name, const Reward& reward) {
    const Json kept = Json::Object(
        {{"currency", WireName(reward.currency)}, {"millionths", reward.amount.InMillionths()}, {"id", reward.id}});
    account.SetText(Key(name), kept.Dump());
}

Reward Game::Double(Play& play, const Reward& won, double doubled) const {
    Reward bonus = won.Scaled(doubled);
    play.account.Credit(bonus);
    return bonus;
}

}  // namespace sandbox

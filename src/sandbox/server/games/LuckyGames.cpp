/*
 * Runs two games that are paid for in cash: a raffle with timed rounds and a weighted prize wheel.
 * Raffle rounds are worked out from the clock alone, so nothing has to start or close them; the
 * account keeps the player's last ticket for each raffle. The wheel counts a spin, takes its cost,
 * picks a cell and hands a cash or coin prize to the route through the block. Both games check
 * their limits before they take money.
 */
#include <fmt/core.h>

#include <algorithm>

#include "sandbox/server/Refusal.h"
#include "sandbox/server/Words.h"
#include "sandbox/server/games/Game.h"
#include "sandbox/server/routes/RaffleRoutes.h"
#include "sandbox/server/routes/WalletRoutes.h"

namespace sandbox {

namespace {

struct Raffle {
    int id;
    const char* title;
    const char* picture;
    Amount cost;
    std::int64_t roundSeconds;
    int crowd;

    // With 900-second rounds the lead is 300. At 1000 the round is (1000 + 300) / 900 = 1, which
    // runs from 600 up to its end at 2 * 900 - 300 = 1500. RoundAt and EndOf must use the same
    // lead, or the time left would not match the round.
    std::int64_t RoundAt(std::int64_t now) const { return (now + Lead()) / roundSeconds; }
    std::int64_t EndOf(std::int64_t round) const { return (round + 1) * roundSeconds - Lead(); }
    /// Keeps the rounds of the raffles from all ending at once.
    std::int64_t Lead() const { return roundSeconds / 3; }
};

constexpr std::int64_t kHour = 3600;
constexpr int kLowestNumber = 1000;
constexpr int kHighestNumber = 9999;
constexpr Raffle kRaffles[] = {
    {1, "Pebble speaker", "raffle_speaker", Amount::Cents(10), kHour / 4, 140},
    {2, "Cloud headphones", "raffle_headphones", Amount::Cents(25), kHour, 260},
    {3, "Comet watch", "raffle_watch", Amount::Cents(50), 6 * kHour, 180},
    {4, "Sunny camera", "raffle_camera", Amount::Whole(1), 24 * kHour, 120},
};

// Only for display: round 20007 becomes "0007", and labels repeat after 10,000 rounds. Comparisons
// use the full number.
std::string RoundLabel(std::int64_t round) {
    return fmt::format("{:04}", round % 10'000);
}

std::string TicketKey(const Play& play, const Raffle& raffle, std::string_view member) {
    return play.Key(fmt::format("{}.{}", raffle.id, member));
}

/// Empty unless the player has bet in the running round.
std::string TicketOf(const Play& play, const Raffle& raffle) {
    // An old ticket is not cleared; it lapses because its stored round no longer equals the
    // running one.
    const bool current = play.account.Number(TicketKey(play, raffle, "round")) == raffle.RoundAt(play.call.now);
    return current ? play.account.Text(TicketKey(play, raffle, "number")) : "";
}

/// One ticket a round. The prizes are make-believe: a winning number shows in the history and grants nothing.
class RaffleGame final : public Game {
public:
    GameBlock Begin(Play& play) const override {
        Json list = Json::Array();
        for (const Raffle& raffle : kRaffles) {
            const std::int64_t round = raffle.RoundAt(play.call.now);
            // The round length goes out in hours, so 900 seconds becomes 0.25, while the time left
            // is in seconds.
            list.Push(Json::Object({{"id", raffle.id},
                                    {"title", Say(play.call, raffle.title)},
                                    {"icon", play.call.PictureAddress(raffle.picture)},
                                    {"cost", raffle.cost.ToNumber()},
                                    {"inteval", static_cast<double>(raffle.roundSeconds) / kHour},
                                    {"round", RoundLabel(round)},
                                    {"npc", raffle.crowd},
                                    {"ttl", raffle.EndOf(round) - play.call.now},
                                    {"no", TicketOf(play, raffle)}}));
        }
        GameBlock block;
        block.extensions.Set("raffle", Json::Object({{"raffles", list}}));
        return block;
    }

    GameBlock End(Play& play) const override {
        const Raffle* raffle = std::ranges::find(kRaffles, play.Extra("raffleId").AsInt().value_or(0), &Raffle::id);
        if (raffle == std::end(kRaffles)) throw Refusal(ErrorCode::BadRequest, "no such raffle");
        // Checked before the debit, so asking twice in one round costs nothing more.
        if (!TicketOf(play, *raffle).empty()) throw Refusal(ErrorCode::LimitReached, "one ticket a round");
        play.account.Debit({Currency::Cash, raffle->cost});

        const std::int64_t round = raffle->RoundAt(play.call.now);
        // Called twice below, for the player's number and for the lucky one, each from 1000 to
        // 9999. Both are settled at purchase and recorded together with the end of the round.
        const auto draw = [&] { return std::to_string(play.dice.Between(kLowestNumber, kHighestNumber)); };
        const RaffleTicket ticket{.raffleId = raffle->id,
                                  .title = raffle->title,
                                  .picture = raffle->picture,
                                  .cost = raffle->cost,
                                  .round = RoundLabel(round),
                                  .number = draw(),
                                  .luckyNumber = draw(),
                                  .drawAt = raffle->EndOf(round)};
        play.account.SetNumber(TicketKey(play, *raffle, "round"), round);
        play.account.SetText(TicketKey(play, *raffle, "number"), ticket.number);
        RecordTicket(play.account, ticket);
        // Built after the ticket is stored, so the list already carries the new number.
        return Begin(play);
    }
};

struct RingPrize {
    /// Absent for a gift card.
    std::optional<Currency> currency;
    // In whole units of the currency, not cents: 1 in cash is a full unit.
    int amount;
    const char* title;
    const char* picture;
    int weight;
};

constexpr Amount kSpinCost = Amount::Cents(20);
constexpr int kSpinsPerDay = 20;
constexpr int kInterstitialEvery = 3;
constexpr double kVideoMultiplier = 2;
// The weights add up to 100, so each reads as a percentage: the golden chest has 5 and the gift
// card 4. A cell's position also gives its id, so moving a row changes the ids that are sent.
constexpr RingPrize kRing[] = {
    {Currency::Coins, 20'000, "A few coins", "spin_coins", 30},
    {Currency::Cash, 1, "A note", "spin_note", 10},
    {Currency::Coins, 100'000, "A chest of coins", "spin_chest", 14},
    {std::nullopt, 1, "A gift card", "spin_card", 4},
    {Currency::Coins, 50'000, "A bag of coins", "spin_bag", 22},
    {Currency::Cash, 2, "Two notes", "spin_notes", 3},
    {Currency::Coins, 250'000, "A golden chest", "spin_hoard", 5},
    {Currency::Coins, 30'000, "A handful of coins", "spin_coins", 12},
};

Json PrizeJson(const Call& call, std::size_t cell) {
    const RingPrize& prize = kRing[cell];
    return Json::Object({{"id", std::to_string(cell + 1)},
                         {"type", prize.currency ? WireName(*prize.currency) : "AMAZON_GIFTCARD"},
                         {"amount", prize.amount},
                         {"title", Say(call, prize.title)},
                         {"icon", call.PictureAddress(prize.picture)}});
}

class LuckySpinGame final : public Game {
public:
    GameBlock Begin(Play& play) const override { return Describe(play, {}); }

    GameBlock End(Play& play) const override {
        // Counting comes before the debit, so a spin beyond the daily limit is refused without
        // being charged.
        play.CountPlay(kSpinsPerDay);
        play.account.Debit({Currency::Cash, kSpinCost});

        std::vector<int> weights;
        for (const RingPrize& prize : kRing) weights.push_back(prize.weight);
        const std::size_t cell = play.dice.Weighted(weights);
        const RingPrize& prize = kRing[cell];

        GameBlock block = Describe(play, PrizeJson(play.call, cell));
        // The level already includes this spin, so the flag is set on spins 3, 6, 9 and so on up
        // to 18.
        block.interstitialOnClaim = block.level % kInterstitialEvery == 0;
        if (prize.currency) {
            block.rewards = {Reward{*prize.currency, Amount::Whole(prize.amount), std::to_string(cell + 1)}};
            block.doubled = kVideoMultiplier;
        } else {
            // A gift card has no currency for the route to credit, so it is granted here; the
            // rewards stay empty and no double is offered.
            GrantGiftCard(play.account, Amount::Whole(prize.amount));
        }
        return block;
    }

    /// Here `doubled` multiplies the whole prize, and the answer is that whole.
    Reward Double(Play& play, const Reward& won, double doubled) const override {
        // The single prize was part of the end's rewards, so just the difference is added. For
        // 50,000 coins and a multiplier of 2, this credits 50,000 and answers 100,000.
        play.account.Credit(won.Scaled(doubled - 1));
        return won.Scaled(doubled);
    }

private:
    // The pick is empty for a begin and holds the winning cell after a spin.
    static GameBlock Describe(const Play& play, const Json& pick) {
        Json ring = Json::Array();
        for (std::size_t cell = 0; cell < std::size(kRing); ++cell) ring.Push(PrizeJson(play.call, cell));

        GameBlock block;
        block.total = kSpinsPerDay;
        block.level = play.PlaysToday();
        block.extensions.Set("spin", Json::Object({{"cost", kSpinCost.ToNumber()}, {"spins", ring}, {"spin", pick}}));
        return block;
    }
};

}  // namespace

void AddLuckyGames(Catalog& catalog) {
    catalog.AddGame("raffle", std::make_shared<RaffleGame>());
    catalog.AddGame("spin", std::make_shared<LuckySpinGame>());
}

}  // namespace sandbox

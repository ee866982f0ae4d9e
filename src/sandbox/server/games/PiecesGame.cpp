/*
 * Runs a monthly collecting game in which bubbles and a ring give pieces of prizes, rewards or
 * surprises. The request's pieceId chooses the path: a name takes that bubble, and an empty one
 * draws a slot of the ring. Each path has its own daily counter. Pieces are counted in the account
 * under the current month, while rewards go into the block for the route to credit. Every answer
 * describes the whole campaign again.
 */
#include <fmt/core.h>

#include <algorithm>

#include "platform/text/DateTime.h"
#include "sandbox/server/Words.h"
#include "sandbox/server/games/Game.h"

namespace sandbox {
namespace {

using platform::DateTime;

struct Prize {
    const char* id;
    const char* title;
    int target;
};

constexpr Prize kHeadphones{"headphones", "Cloud Headphones", 20};
constexpr Prize kCamera{"camera", "Pocket Camera", 30};
constexpr Prize kSkateboard{"skateboard", "Comet Skateboard", 50};

/// A bubble or a slot of the ring: a piece of a prize, something for the account or, with neither, a surprise.
struct Offer {
    // At most one of prize and reward is set. The prize pointer must refer to something that
    // outlives the offer, as the constants above do.
    const char* id;
    const Prize* prize = nullptr;
    std::optional<Reward> reward = std::nullopt;
};

struct Module {
    // Serves both as the key of the module's daily counter and as its member name in the answer,
    // so a change affects both.
    const char* name;
    int playsPerDay;
    int cooldownSeconds;
    std::vector<Offer> offers;
};

// A newcomer gets to know the puzzle before a bubble floats in.
constexpr int kFirstDayDelay = 600;
constexpr int kUsualDelay = 90;
constexpr int kDelayBetween = 180;

// The order matters: the reward may be read only after the test for a missing one. Any currency
// other than props and cash is reported as gold.
const char* TypeOf(const Offer& offer) {
    if (offer.prize) return "MATERIAL";
    if (!offer.reward) return "RANDOM";
    if (offer.reward->currency == Currency::Props) return "PROPERTY";
    return offer.reward->currency == Currency::Cash ? "USD" : "GOLD";
}

bool IsSurprise(const Offer& offer) {
    return !offer.prize && !offer.reward;
}

std::string PictureOf(const Play& play, const char* name) {
    return play.call.PictureAddress(fmt::format("pieces_{}", name));
}

Json OfferJson(const Play& play, const Offer& offer) {
    // A reward goes out without a picture; a piece shows its prize, and a surprise has a picture
    // of its own.
    return Json::Object({{"id", offer.id},
                         {"type", TypeOf(offer)},
                         {"title", offer.prize ? Say(play.call, offer.prize->title) : ""},
                         {"icon", offer.reward ? "" : PictureOf(play, offer.prize ? offer.prize->id : "surprise")}});
}

Json ModuleJson(const Play& play, const Module& module) {
    Json offers = Json::Array();
    for (const Offer& offer : module.offers) offers.Push(OfferJson(play, offer));
    return Json::Object({{"interval", module.cooldownSeconds},
                         {"level", play.account.CountedToday(play.Key(module.name))},
                         {"levels", module.playsPerDay},
                         {"pieces", offers}});
}

/// Each calendar month is a campaign.
DateTime FirstOfMonth(DateTime day) {
    return {day.Year(), day.Month(), 1};
}

DateTime CampaignStart(const Play& play) {
    return FirstOfMonth(DateTime::FromUnixSeconds(play.account.Now()));
}

// The month is part of the key, so every prize starts again from 0 in a new month without a reset.
std::string PiecesKey(const Play& play, const Prize& prize) {
    return play.Key(fmt::format("{}.{}", CampaignStart(play).Format("yyyy-MM"), prize.id));
}

Json PrizesJson(const Play& play) {
    Json prizes = Json::Array();
    for (const Prize& prize : {kHeadphones, kCamera, kSkateboard}) {
        Json entry = OfferJson(play, {prize.id, &prize});
        entry.Set("target", prize.target);
        entry.Set("taked", play.account.Number(PiecesKey(play, prize)));
        prizes.Push(entry);
    }
    return prizes;
}

class PiecesGame final : public Game {
public:
    GameBlock Begin(Play& play) const override { return Describe(play, Json()); }

    GameBlock End(Play& play) const override {
        const std::string pieceId = play.Extra("pieceId").Text();
        const Module& module = pieceId.empty() ? m_ring : m_bubbles;
        // An unknown bubble throws here, before the counter below is raised, so it uses up no
        // play.
        const Offer& picked = pieceId.empty() ? Draw(play, m_ring) : BubbleNamed(pieceId);
        if (play.account.CountToday(play.Key(module.name)) > module.playsPerDay) {
            throw Refusal(ErrorCode::LimitReached, "no plays left today");
        }

        // A copy, because its id is changed below. A surprise is replaced by a draw from the ring,
        // repeated while that gives a surprise too. This ends only because the ring has other
        // slots, and the extra draws do not count as ring plays.
        Offer won = picked;
        while (IsSurprise(won)) won = Draw(play, m_ring);
        // The answer keeps the id that was picked: if bubble b6 turns into 30 cents, it is still
        // reported as b6, now with the type USD.
        won.id = picked.id;
        if (won.prize) play.account.Count(PiecesKey(play, *won.prize));

        // Comes after both counts, so the answer includes this play and the new piece.
        GameBlock block = Describe(play, OfferJson(play, won));
        if (won.reward) block.rewards = {*won.reward};
        return block;
    }

private:
    static const Offer& Draw(Play& play, const Module& module) {
        // Both bounds can be drawn, hence the minus one. The module must have at least one offer.
        return module.offers[play.dice.Between(0, static_cast<int>(module.offers.size()) - 1)];
    }

    const Offer& BubbleNamed(std::string_view id) const {
        const auto found = std::ranges::find_if(m_bubbles.offers, [id](const Offer& offer) { return offer.id == id; });
        if (found == m_bubbles.offers.end()) throw Refusal(ErrorCode::BadRequest, "there is no such bubble");
        return *found;
    }

    GameBlock Describe(const Play& play, const Json& reward) const {
        constexpr int kRunning = 1;
        constexpr int kLongestMonth = 31;
        const DateTime start = CampaignStart(play);
        // Adding 31 days to the first of a month always lands in the next month, even after
        // February. The day before that month's first is the last day of this one.
        const DateTime lastDay = FirstOfMonth(start.AddDays(kLongestMonth)).AddDays(-1);
        // Means the first 24 hours after registration, not the calendar day.
        const bool isNewcomer = play.account.Now() - play.account.RegisteredAt() < kSecondsPerDay;

        GameBlock block;
        block.needsVideo = true;
        // The waits travel inside subAction here; the block's own countdown fields stay 0.
        block.subAction = Json::Object(
            {{"begin_countdown", isNewcomer ? kFirstDayDelay : kUsualDelay}, {"play_countdown", kDelayBetween}});
        block.extensions.Set("pieces", Json::Object({{"begin", start.Format(DateTime::kDate)},
                                                     {"finish", lastDay.Format(DateTime::kDate)},
                                                     {"status", kRunning},
                                                     {m_bubbles.name, ModuleJson(play, m_bubbles)},
                                                     {m_ring.name, ModuleJson(play, m_ring)},
                                                     {"pieces", PrizesJson(play)},
                                                     {"reward", reward}}));
        return block;
    }

    // Ids must be unique, since the lookup returns the first match. The last bubble has neither
    // prize nor reward and is the surprise.
    const Module m_bubbles{.name = "plumplums",
                           .playsPerDay = 10,
                           .cooldownSeconds = 15,
                           .offers = {{"b1", &kHeadphones},
                                      {"b2", nullptr, Reward::Cents(15)},
                                      {"b3", &kCamera},
                                      {"b4", nullptr, Reward::Coins(10'000)},
                                      {"b5", &kSkateboard},
                                      {"b6"}}};
    // Three slots give pieces, four give rewards and s7 is the surprise. At least one slot must
    // not be a surprise, or End would draw forever.
    const Module m_ring{.name = "spins",
                        .playsPerDay = 5,
                        .cooldownSeconds = 30,
                        .offers = {{"s1", &kHeadphones},
                                   {"s2", nullptr, Reward::Coins(20'000)},
                                   {"s3", &kCamera},
                                   {"s4", nullptr, Reward{Currency::Props, Amount::Whole(1), {}}},
                                   {"s5", &kSkateboard},
                                   {"s6", nullptr, Reward::Cents(30)},
                                   {"s7"},
                                   {"s8", nullptr, Reward::Cents(10)}}};
};

}  // namespace

void AddPiecesGame(Catalog& catalog) {
    catalog.AddGame("pieces", std::make_shared<PiecesGame>());
}

}  // namespace sandbox

/*
 * Lists fixed gifts by level and lets each be taken once per game code. End marks a gift as taken
 * in the account, then builds its answer through Begin, so the list already shows the mark.
 */
#include "sandbox/server/games/LevelGifts.h"

#include <algorithm>

#include "sandbox/server/Catalog.h"
#include "sandbox/server/Refusal.h"

namespace sandbox {
namespace {

std::string TakenKey(const Play& play, int level) {
    return play.Key("taken." + std::to_string(level));
}

}  // namespace

GameBlock LevelGifts::Begin(Play& play) const {
    Json list = Json::Array();
    for (const Gift& gift : m_gifts) {
        const Json award = Json::Object({{"awardType", static_cast<int>(gift.prize.currency)},
                                         {"currency", WireName(gift.prize.currency)},
                                         {"amount", gift.prize.amount.ToNumber()}});
        const std::int64_t taken = play.account.Number(TakenKey(play, gift.level));
        list.Push(Json::Object({{"level", gift.level}, {"award", award}, {"taked", taken}}));
    }
    GameBlock block;
    block.extensions.Set(play.code, list);
    return block;
}

GameBlock LevelGifts::End(Play& play) const {
    // A missing level becomes 0, which no gift has, so it is refused like any unknown level.
    const auto gift = std::ranges::find(m_gifts, play.Extra("level").AsInt().value_or(0), &Gift::level);
    if (gift == m_gifts.end()) throw Refusal(ErrorCode::BadRequest, "no gift at this level");
    // Read before the count below, since afterwards a first claim would look like a repeat. A
    // repeat leaves the mark at 1 and still names the prize, with paidBefore set.
    const bool taken = play.account.Number(TakenKey(play, gift->level)) > 0;
    if (!taken) play.account.Count(TakenKey(play, gift->level));

    GameBlock block = Begin(play);
    block.paidBefore = taken;
    block.level = gift->level;
    block.doubled = m_doubled;
    block.rewards = {gift->prize};
    return block;
}

void AddLevelGifts(Catalog& catalog) {
    const std::vector<LevelGifts::Gift> gifts = {
        {5, Reward::Coins(20'000)}, {10, Reward::Cents(50)}, {20, Reward::Coins(80'000)}, {50, Reward::Cents(200)}};
    const auto game = std::make_shared<LevelGifts>(gifts, /*doubled=*/1);
    // One object serves both names; the marks stay apart because their keys start with the play's
    // code.
    catalog.AddGame("grading", game);
    catalog.AddGame("grading__*", game);
}

}  // namespace sandbox

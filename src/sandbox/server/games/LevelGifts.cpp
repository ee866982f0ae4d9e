#include <algorithm>

#include "sandbox/server/Catalog.h"
#include "sandbox/server/Refusal.h"
#include "sandbox/server/games/Game.h"

namespace sandbox {
namespace {

struct Gift {
    int level;
    Reward prize;
};

std::vector<Gift> Gifts() {
    return {{5, Reward::Coins(20'000)}, {10, Reward::Cents(50)}, {20, Reward::Coins(80'000)}, {50, Reward::Cents(200)}};
}

std::string TakenKey(const Play& play, int level) {
    return play.Key("taken." + std::to_string(level));
}

/// A fixed gift at some levels, each of which a player can take once.
class LevelGifts final : public Game {
public:
    GameBlock Begin(Play& play) const override {
        Json list = Json::Array();
        for (const Gift& gift : Gifts()) {
            const Json award = Json::Object({{"awardType", static_cast<int>(gift.prize.currency)},
                                             {"currency", WireName(gift.prize.currency)},
                                             {"amount", gift.prize.amount.ToNumber()}});
            const bool taken = play.account.Number(TakenKey(play, gift.level)) > 0;
            list.Push(Json::Object({{"level", gift.level}, {"award", award}, {"taked", taken}}));
        }
        GameBlock block;
        block.extensions.Set(play.code, list);
        return block;
    }

    GameBlock End(Play& play) const override {
        const std::vector<Gift> gifts = Gifts();
        const auto gift = std::ranges::find(gifts, play.Extra("level").AsInt().value_or(0), &Gift::level);
        if (gift == gifts.end()) throw Refusal(ErrorCode::BadRequest, "no gift at this level");
        if (play.account.Count(TakenKey(play, gift->level)) > 1) {
            throw Refusal(ErrorCode::LimitReached, "this gift was taken");
        }

        GameBlock block = Begin(play);
        block.level = gift->level;
        block.doubled = 1;
        block.rewards = {gift->prize};
        return block;
    }
};

}  // namespace

void AddLevelGifts(Catalog& catalog) {
    const auto gifts = std::make_shared<LevelGifts>();
    catalog.AddGame("grading", gifts);
    catalog.AddGame("grading__*", gifts);
}

}  // namespace sandbox

#include "sandbox/server/games/Game.h"

namespace sandbox {
namespace {

constexpr int kCardsPerDay = 50;
/// Every so many cards of a day one needs a video.
constexpr int kVideoEvery = 2;

Reward DrawPrize(Dice& dice) {
    constexpr int kWeights[] = {55, 35, 10};
    const std::size_t kind = dice.Weighted(kWeights);
    if (kind == 0) return Reward::Cents(dice.Between(10, 40));
    if (kind == 1) return Reward::Coins(dice.Between(10, 40) * 500);
    return {Currency::Props, Amount::Whole(dice.Between(1, 3))};
}

/// Every card wins, and its prize is printed on it before it is scratched.
class ScratchGame final : public Game {
public:
    GameBlock Begin(Play& play) const override {
        GameBlock block;
        block.total = kCardsPerDay;
        block.level = play.PlaysToday();
        block.needsVideo = (block.level + 1) % kVideoEvery == 0;
        const Reward prize = play.PreAward([&] { return DrawPrize(play.dice); });
        block.extensions.Set("scratch", Json::Object({{"reward", RewardJson(prize)}}));
        return block;
    }

    GameBlock End(Play& play) const override {
        play.CountPlay(kCardsPerDay);
        const Reward prize = play.TakePreAward([&] { return DrawPrize(play.dice); });
        GameBlock block = Begin(play);
        block.doubled = 1;
        block.rewards = {prize};
        return block;
    }
};

}  // namespace

void AddScratchGame(Catalog& catalog) {
    catalog.AddGame("scratch", std::make_shared<ScratchGame>());
}

}  // namespace sandbox

#include "sandbox/server/games/ChestGames.h"

namespace sandbox {
namespace {

/// A coin prize has this many coins for each cent of the cash prize that it replaces.
constexpr int kCoinsPerCent = 1000;
/// The board offers its chests without asking for their limits, so no player should meet them.
constexpr int kBoardPlaysPerDay = 2000;
/// A shorter pause earns no offline gift.
constexpr int kSecondsAway = 10 * 60;

}  // namespace

GameBlock ChestGame::Begin(Play& play) const {
    GameBlock block;
    block.needsVideo = m_rules.videoEvery > 0 && (play.PlaysToday() + 1) % m_rules.videoEvery == 0;
    block.total = m_rules.mostPerDay;
    block.playCountdown = m_rules.playCountdown;
    block.preAward = play.PreAward([&] { return Draw(play.dice); });
    block.extensions.Set(play.code, play.DailyLimitJson(m_rules.mostPerDay));
    return block;
}

GameBlock ChestGame::End(Play& play) const {
    play.CountPlay(m_rules.mostPerDay);
    const Reward prize = play.Discounted(play.TakePreAward([&] { return Draw(play.dice); }));

    GameBlock block = Begin(play);
    block.level = play.PlaysToday();
    block.doubled = 1;
    block.rewards = {prize};
    return block;
}

Reward ChestGame::Draw(Dice& dice) const {
    const int cents = dice.Between(m_rules.leastCents, m_rules.mostCents);
    return dice.Chance(m_rules.cashPercent) ? Reward::Cents(cents) : Reward::Coins(cents * kCoinsPerCent);
}

void AddChestGames(Catalog& catalog) {
    const auto add = [&](const char* code, const ChestGame::Rules& rules) {
        catalog.AddGame(code, std::make_shared<ChestGame>(rules));
    };
    add("plumplum",
        {.cashPercent = 80, .leastCents = 15, .mostCents = 35, .mostPerDay = kBoardPlaysPerDay, .playCountdown = 10});
    add("plumplum__pass", {.leastCents = 30, .mostCents = 60, .mostPerDay = kBoardPlaysPerDay});
    // The cash gun shows this prize behind a currency symbol, so it is never coins.
    add("plumplum__autogame",
        {.leastCents = 30, .mostCents = 60, .mostPerDay = kBoardPlaysPerDay, .playCountdown = 10});
    add("plumplum__floatinggift", {.cashPercent = 50, .mostPerDay = 20, .playCountdown = 30});
    add("plumplum__offlinegift", {.leastCents = 30, .mostCents = 60, .mostPerDay = 5, .playCountdown = kSecondsAway});
    for (const char* dispatched : {"plumplum__Auto", "plumplum__pickone", "plumplum__card"}) {
        add(dispatched, {.cashPercent = 70, .mostPerDay = kBoardPlaysPerDay});
    }
}

}  // namespace sandbox

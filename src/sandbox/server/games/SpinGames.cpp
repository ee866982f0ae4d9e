/*
 * Draws a weighted prize for the slot and the wheel, which share the flow of SpunGame and differ
 * in their tables and payloads. Begin describes the state of the day; End counts the play, calls
 * Begin again for the block and adds the reward it draws. The table is fixed at construction, so
 * the draw and the wheel's payload read the same list.
 */
#include "sandbox/server/games/SpinGames.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr int kPlaysPerDay = 50;
constexpr int kVideoEvery = 2;

SpunGame::Chance Prize(int id, Reward reward, int weight) {
    reward.id = std::to_string(id);
    return {std::move(reward), weight};
}

Reward OneProp() {
    return {Currency::Props, Amount::Whole(1), {}};
}

/// The ids are those of the reels' symbols: cherries, grapes, bell, coin, diamond, note and seven.
std::vector<SpunGame::Chance> SlotChances() {
    // The weights add up to 100, so each one reads as a percentage: one spin in four loses.
    return {{std::nullopt, 25},
            Prize(1, Reward::Coins(5'000), 15),
            Prize(2, Reward::Cents(10), 16),
            Prize(3, Reward::Cents(20), 14),
            Prize(4, Reward::Coins(25'000), 12),
            Prize(5, OneProp(), 6),
            Prize(6, Reward::Cents(40), 9),
            Prize(7, Reward::Cents(77), 3)};
}

/// A prop's segment has the prop's id, so the others keep clear of those.
std::vector<SpunGame::Chance> WheelChances(std::size_t segments) {
    std::vector<SpunGame::Chance> chances = {Prize(101, Reward::Cents(10), 22),
                                             Prize(102, Reward::Coins(5'000), 18),
                                             Prize(103, Reward::Cents(100), 2),
                                             Prize(2, OneProp(), 8),
                                             Prize(105, Reward::Cents(25), 18),
                                             Prize(106, Reward::Coins(20'000), 14),
                                             Prize(107, Reward::Cents(50), 8),
                                             Prize(108, Reward::Coins(50'000), 10),
                                             Prize(4, OneProp(), 4)};
    // The first eight weights add up to 100, all nine to 104. The clamp turns 0 into 1 and 12 into
    // 9, so the resize only cuts the list and never appends an entry without a prize.
    chances.resize(std::clamp<std::size_t>(segments, 1, chances.size()));
    return chances;
}

}  // namespace

GameBlock SpunGame::Begin(Play& play) const {
    GameBlock block;
    block.total = kPlaysPerDay;
    block.level = play.PlaysToday();
    // After 0 plays, 1 % 2 is 1 and no video is needed; after 1 play, 2 % 2 is 0 and one is.
    block.needsVideo = (block.level + 1) % kVideoEvery == 0;
    block.extensions.Set(m_name, Payload());
    return block;
}

GameBlock SpunGame::End(Play& play) const {
    play.CountPlay(kPlaysPerDay);
    std::vector<int> weights;
    for (const Chance& chance : m_chances) weights.push_back(chance.weight);

    GameBlock block = Begin(play);
    // The weights were copied in table order, so the drawn index fits m_chances. A losing spin
    // leaves the rewards and the doubling as Begin set them.
    if (const std::optional<Reward>& prize = m_chances[play.dice.Weighted(weights)].prize) {
        block.rewards = {*prize};
        block.doubled = prize->currency == Currency::Props ? 0 : 1;
    }
    return block;
}

SlotGame::SlotGame() : SpunGame("slot", SlotChances()) {}

WheelGame::WheelGame(std::size_t segments) : SpunGame("roulette", WheelChances(segments)) {}

Json WheelGame::Payload() const {
    std::vector<Reward> prizes;
    // Every wheel segment must have a prize: a losing entry like the slot's would be an empty
    // optional here.
    for (const Chance& chance : Chances()) prizes.push_back(*chance.prize);
    return Json::Object({{"rewards", RewardsJson(prizes)}});
}

void AddSpinGames(Catalog& catalog) {
    catalog.AddGame("slot", std::make_shared<SlotGame>());
    catalog.AddGame("roulette", std::make_shared<WheelGame>());
}

}  // namespace sandbox

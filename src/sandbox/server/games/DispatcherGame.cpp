#include "sandbox/server/games/DispatcherGame.h"

namespace sandbox {
namespace {

/// The turn moves on when a game ends, so that a begin asked again describes the same game.
constexpr std::string_view kEnds = "ends";
/// Of the scratch card, the slot machine and the wheel.
constexpr int kPlaysPerOpening = 3;

}  // namespace

GameBlock DispatcherGame::Begin(Play& play) const {
    return PassOn(play, &Game::Begin);
}

GameBlock DispatcherGame::End(Play& play) const {
    GameBlock block = PassOn(play, &Game::End);
    if (!block.paidBefore) play.account.Count(play.Key(kEnds));
    return block;
}

GameBlock DispatcherGame::PassOn(Play& play, GameBlock (Game::*step)(Play&) const) const {
    const std::int64_t turn = play.account.Number(play.Key(kEnds));
    const std::string& code = m_round[static_cast<std::size_t>(turn) % m_round.size()];

    // Under a code of its own, a prize that was promised here cannot be taken through the game's own entrance.
    Play inner{play.call, play.account, play.dice, code + "__" + play.code};
    GameBlock block = (play.call.backend.catalog.FindGame(code).*step)(inner);
    block.subAction.Set("eachLevelMax", kPlaysPerOpening);
    return block;
}

void AddDispatcherGame(Catalog& catalog) {
    const std::vector<std::string> round{"plumplum__Auto", "plumplum__pickone", "plumplum__card", "scratch",
                                         "slot",           "roulette"};
    for (const char* code : {"multiple", "multiple*"}) catalog.AddGame(code, std::make_shared<DispatcherGame>(round));
}

}  // namespace sandbox

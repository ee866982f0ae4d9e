#pragma once

#include "sandbox/server/games/Game.h"

namespace sandbox {

/// Stands in for other games of the catalog, one after the other: each begin moves on, and an end stays.
class DispatcherGame final : public Game {
public:
    /// At least one code.
    explicit DispatcherGame(std::vector<std::string> round) : m_round(std::move(round)) {}

    GameBlock Begin(Play& play) const override;
    GameBlock End(Play& play) const override;

private:
    GameBlock PassOn(Play& play, GameBlock (Game::*step)(Play&) const) const;

    std::vector<std::string> m_round;
};

}  // namespace sandbox

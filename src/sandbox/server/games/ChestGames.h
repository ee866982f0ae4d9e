#pragma once

#include "sandbox/server/games/Game.h"

namespace sandbox {

/// A game of one tap and one prize, fixed in advance and open to doubling.
class ChestGame : public Game {
public:
    struct Rules {
        /// How often the prize is cash and not coins.
        int cashPercent = 100;
        int leastCents = 10;
        int mostCents = 30;
        int mostPerDay = 50;
        /// Every so many plays of a day one needs a video; 0 for none.
        int videoEvery = 2;
        /// Seconds between two plays.
        int playCountdown = 0;
    };

    explicit ChestGame(const Rules& rules) : m_rules(rules) {}

    GameBlock Begin(Play& play) const override;
    GameBlock End(Play& play) const override;

private:
    Reward Draw(Dice& dice) const;

    Rules m_rules;
};

}  // namespace sandbox

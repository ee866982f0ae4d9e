#pragma once

#include "sandbox/server/games/Game.h"

namespace sandbox {

/// A fixed gift at some levels, each of which a player can take once.
class LevelGifts final : public Game {
public:
    struct Gift {
        int level;
        Reward prize;
    };

    /// `doubled` is the extra multiple that an end offers.
    LevelGifts(std::vector<Gift> gifts, double doubled) : m_gifts(std::move(gifts)), m_doubled(doubled) {}

    GameBlock Begin(Play& play) const override;
    GameBlock End(Play& play) const override;

private:
    std::vector<Gift> m_gifts;
    double m_doubled;
};

}  // namespace sandbox

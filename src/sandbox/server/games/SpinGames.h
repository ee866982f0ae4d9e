#pragma once

#include "sandbox/server/games/Game.h"

namespace sandbox {

/// A game that draws its prize when it ends. The prize's id tells the client where to stop.
class SpunGame : public Game {
public:
    struct Chance {
        /// Absent for a losing spin.
        std::optional<Reward> prize;
        int weight = 1;
    };

    GameBlock Begin(Play& play) const override;
    GameBlock End(Play& play) const override;

protected:
    SpunGame(std::string name, std::vector<Chance> chances) : m_name(std::move(name)), m_chances(std::move(chances)) {}

    const std::vector<Chance>& Chances() const { return m_chances; }

private:
    virtual Json Payload() const { return Json::Object(); }

    /// The payload goes by it under any code, since that is how the client's dispatcher knows the game.
    std::string m_name;
    std::vector<Chance> m_chances;
};

class SlotGame final : public SpunGame {
public:
    SlotGame();
};

class WheelGame final : public SpunGame {
public:
    /// 1 to 9 segments.
    explicit WheelGame(std::size_t segments = 8);

private:
    Json Payload() const override;
};

}  // namespace sandbox

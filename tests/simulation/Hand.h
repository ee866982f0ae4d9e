#pragma once

#include <functional>
#include <optional>

#include "app/drive/Bot.h"
#include "simulation/Diary.h"
#include "simulation/Dice.h"

namespace simulation {

/// What a player can do on the screen without knowing any of it: a control is whatever catches the pointer.
class Hand {
public:
    struct Control {
        platform::Ref<platform::Node> node;
        /// A point at which nothing covers it.
        platform::Vec2 aim{};
    };
    /// The lowest goes first.
    using Rank = std::function<double(const platform::Node&)>;

    Hand(app::Driver& driver, Diary& diary, std::uint64_t seed);

    /// The first by rank of the controls that are in reach; dots are none.
    std::optional<Control> Find(const Rank& rank);
    std::optional<Control> FindAny();
    std::optional<Control> Reach(platform::Node& node);

    void Tap(const Control& control);
    /// A zigzag that starts on the control, as for scratching a card or scrolling a list.
    void Rub(const Control& control);
    /// Into the field that has the focus, in place of what is there.
    void Type(const std::string& text);
    /// False when no link is in reach.
    bool Link();

private:
    app::Driver& m_driver;
    Diary& m_diary;
    Dice m_dice;
    app::Bot m_bot;
};

}  // namespace simulation

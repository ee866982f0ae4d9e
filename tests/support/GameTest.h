#pragma once

#include <vector>

#include "app/drive/Bot.h"
#include "support/AppTest.h"

/// The whole app from the board on. Nothing opens or floats in by itself, except the gun's view for a new best power
/// (64 on a fresh board); a test switches on what it is about with Server().SetConfigValue before it launches.
class GameTest : public AppTest {
protected:
    /// As they stand on the screen: the top row first.
    using Powers = std::vector<std::vector<int>>;
    enum class Rewards { Quiet, AsShipped };

    explicit GameTest(Rewards rewards = Rewards::Quiet);

    /// Launches, or restarts, and comes to rest on an Endless board, the saved one if there is one. It goes round the
    /// tutorial, the continue view and whatever greets a returning player; to meet those, use Launch.
    void LaunchToBoard();
    /// Until the board is whole and at rest.
    void WaitForBoard();

    /// Starts an Endless game on that board. Its best is the highest power on it, and at least 5.
    void SetBoard(const Powers& powers);
    static Powers BoardPowers();
    /// Through the pointer. Cells are {row, column}, and row 0 is at the bottom.
    void Link(const app::Bot::Path& cells) { bot.Link(cells); }
    static testing::AssertionResult BoardIsWhole();
    /// A free bubble resting in each column; they must have been switched on before the launch.
    void FillFreeBubbleLane();

    /// Watches the next "+N" that a reward shows where it lands, frame by frame until it has faded: it must cover no
    /// text that reads on the screen, nor any button. Returns its text.
    std::string WatchAmountRise();

    /// How often an event has reached the attribution service.
    int Tracked(std::string_view event) { return static_cast<int>(GetDevice().EventsNamed(event).size()); }

    app::Bot bot{*this};
};

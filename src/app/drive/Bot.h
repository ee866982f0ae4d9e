#pragma once

#include <string>
#include <vector>

#include "app/drive/Driver.h"
#include "game/board/Grid.h"
#include "platform/base/Random.h"

namespace app {

/// Plays the board through the pointer, for tests and benchmarks. Its draws are its own, not the game's.
class Bot {
public:
    /// Row 0 is at the bottom.
    struct Cell {
        int row = 0;
        int column = 0;
        bool operator==(const Cell&) const = default;
    };
    using Path = std::vector<Cell>;

    explicit Bot(Driver& driver, std::uint64_t seed = 1) : m_driver(driver), m_random(seed) {}

    /// Where the cell's dot is on the screen now, be it still falling; for an empty cell, its centre.
    static platform::Vec2 Aim(Cell cell);
    /// Empty when the board is whole and at rest: that many cells (the tutorial has two), each with a dot of its own
    /// that sits on its centre at full size and has its power, and no other dot in sight. Otherwise, the first thing
    /// that is not so.
    static std::string BoardFlaw(std::size_t cellsDue = Lumo::kBoardSize * Lumo::kBoardSize);

    /// A random stroke over equal dots that nothing covers; empty when there is none.
    Path FindLink(int longest);
    /// Presses on the first cell and moves over the others, a frame for each.
    void Trace(const Path& path);
    void Link(const Path& path);
    /// The whole stroke within the next frame.
    static void Flick(const Path& path);

private:
    Path WalkFrom(Cell start, int longest);

    Driver& m_driver;
    platform::Random m_random;
};

}  // namespace app

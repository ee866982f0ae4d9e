#pragma once

#include "game/board/Grid.h"

// Searches of a grid. They read the cells' powers, never the dots, and point into the grid that they were given.

namespace Lumo {

/// The groups of equal cells that touch, each in depth-first order from its lowest, leftmost cell.
std::vector<Cells> FindGroups(const Grid& grid);
/// The first of the largest groups, as far as one stroke can follow its order. A single cell when there is no move.
Cells FindBestPath(const Grid& grid);
/// The cells of a square grid ring by ring, from the rim to the centre.
std::vector<Cells> FindAllCircle(const Grid& grid);

/// The smallest change that gives a board without a move one: its lowest cell rises to its lowest neighbour's power.
struct WayOut {
    const CellInfo* cell = nullptr;
    int pow = 0;
};
/// Nothing while there is a move.
std::optional<WayOut> FindWayOut(const Grid& grid);

}  // namespace Lumo

/*
 * Links on a grid are found by flood-filling equal neighbours into groups, then keeping the part
 * of the largest that one stroke can walk. FindWayOut builds on this and names a cell to raise
 * when the best path is a single cell. The results are pointers into the grid, so they last no
 * longer than it does.
 */
#include "game/board/Search.h"

#include <algorithm>

namespace Lumo {
namespace {

bool Contains(const Cells& cells, const CellInfo* cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

void FindSame(const Grid& grid, const CellInfo& cell, Cells& path) {
    path.push_back(&cell);
    for (const CellInfo* neighbour : NeighboursOf(grid, cell)) {
        // The path doubles as the visited set, which is what ends the recursion.
        if (neighbour->pow == cell.pow && !Contains(path, neighbour)) FindSame(grid, *neighbour, path);
    }
}

const CellInfo* Lowest(const Cells& cells) {
    return *std::ranges::min_element(cells, {}, &CellInfo::pow);
}

}  // namespace

std::vector<Cells> FindGroups(const Grid& grid) {
    std::vector<Cells> groups;
    for (const CellInfo* cell : CellsOf(grid)) {
        const bool known = std::ranges::any_of(groups, [&](const Cells& group) { return Contains(group, cell); });
        if (!known) FindSame(grid, *cell, groups.emplace_back());
    }
    return groups;
}

Cells FindBestPath(const Grid& grid) {
    const std::vector<Cells> groups = FindGroups(grid);
    if (groups.empty()) return {};

    Cells path = *std::ranges::max_element(groups, {}, [](const Cells& group) { return group.size(); });
    // After a dead end, the depth-first order can jump. If C and D both touch only B, the order A,
    // B, C, D breaks between C and D, and A, B, C is kept.
    const auto beforeGap = std::ranges::adjacent_find(path, [](auto* a, auto* b) { return !AreAdjacent(*a, *b); });
    if (beforeGap != path.end()) path.erase(beforeGap + 1, path.end());
    return path;
}

std::vector<Cells> FindAllCircle(const Grid& grid) {
    const int last = static_cast<int>(grid.size()) - 1;
    std::vector<Cells> rings((grid.size() + 1) / 2);
    for (const CellInfo* cell : CellsOf(grid)) {
        // The distance to the nearest edge is the ring: in a 5 by 5 grid, x 1 and y 3 give min(1,
        // 3, 3, 1), so ring 1 of 0 to 2.
        rings.at(std::min({cell->x, cell->y, last - cell->x, last - cell->y})).push_back(cell);
    }
    return rings;
}

std::optional<WayOut> FindWayOut(const Grid& grid) {
    const Cells cells = CellsOf(grid);
    if (cells.size() < 2 || FindBestPath(grid).size() > 1) return std::nullopt;
    const CellInfo* lowest = Lowest(cells);
    return WayOut{lowest, Lowest(NeighboursOf(grid, *lowest))->pow};
}

}  // namespace Lumo

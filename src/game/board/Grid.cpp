/*
 * Lays out a board's cells, selects among them, and turns a board into text and back. Cells are
 * pointers into the grid they were taken from, so that grid has to outlive them and keep its size.
 */
#include "game/board/Grid.h"

#include "frame/util/SDKMiniJson.h"
#include "game/board/Rules.h"

namespace Lumo {

using platform::Vec2;
using Torvane::SDK::SDKMiniJson;

namespace {

constexpr float kFirstCellInset = 0.9433334f;
constexpr float kCellPitch = 1.4033334f;
constexpr float kSpawnRise = 7.960001f;

}  // namespace

Grid MakeGrid(int rows, int columns, Vec2 base) {
    Grid grid(rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Columns run along the horizontal axis and rows along the vertical, although CellInfo
            // calls the row x. From kPlayBase, column 2 is centred at about -3.75 + 0.943 + 2 *
            // 1.403 = 0, the middle of five.
            const Vec2 centre = base + kFirstCellInset + Vec2(column, row) * kCellPitch;
            grid[row].push_back({.x = row, .y = column, .posX = centre.x, .posY = centre.y});
        }
    }
    return grid;
}

float SpawnHeight(Vec2 base) {
    return base.y + kSpawnRise;
}

Cells CellsOf(const Grid& grid) {
    Cells cells;
    for (const auto& row : grid) {
        for (const CellInfo& cell : row) cells.push_back(&cell);
    }
    return cells;
}

Cells NeighboursOf(const Grid& grid, const CellInfo& cell) {
    Cells cells = CellsOf(grid);
    // The cell is told apart by address, so it has to belong to this grid: a copy would come back
    // as its own neighbour.
    std::erase_if(cells, [&](const CellInfo* other) { return other == &cell || !AreAdjacent(*other, cell); });
    return cells;
}

int HighestPow(const Grid& grid) {
    int highest = 0;
    for (const CellInfo* cell : CellsOf(grid)) highest = std::max(highest, cell->pow);
    return highest;
}

std::string SaveText(const Grid& grid) {
    return SDKMiniJson::Serialize(grid);
}

std::optional<Grid> ReadSaveText(std::string_view text) {
    const std::optional<Grid> saved = text.empty() ? std::nullopt : SDKMiniJson::Deserialize<Grid>(text);
    if (!saved || saved->size() != kBoardSize) return std::nullopt;

    Grid grid = MakeGrid(kBoardSize, kBoardSize, kPlayBase);
    for (int row = 0; row < kBoardSize; ++row) {
        if ((*saved)[row].size() != kBoardSize) return std::nullopt;
        for (int column = 0; column < kBoardSize; ++column) {
            const CellInfo& cell = (*saved)[row][column];
            // One misplaced cell or impossible power rejects the whole text, so a board is never
            // restored in part.
            if (cell.x != row || cell.y != column || cell.pow < 1 || cell.pow > kHighestPow) return std::nullopt;
            grid[row][column].pow = cell.pow;
        }
    }
    return grid;
}

}  // namespace Lumo

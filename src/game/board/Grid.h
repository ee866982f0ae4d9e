#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/DotCtrl.h"
#include "platform/json/Record.h"

namespace Lumo {

/// The rows, and the columns, of the board outside the tutorial.
inline constexpr int kBoardSize = 5;

struct CellInfo {
    /// The row, from the bottom, and the column, from the left.
    int x = 0;
    int y = 0;
    /// The centre, in world units.
    float posX = 0;
    float posY = 0;
    /// That of its dot, while it has one.
    int pow = 0;
    LUMO_FIELDS(x, y, posX, posY, pow)

    platform::Ref<DotCtrl> dotCtrl;
};

/// By row, then column.
using Grid = std::vector<std::vector<CellInfo>>;
using Cells = std::vector<const CellInfo*>;

/// The corner that cells are measured from, in world units.
inline constexpr platform::Vec2 kPlayBase{-3.75f, -3.335f};
inline constexpr platform::Vec2 kTutorialBase{-1.645f, 0};

/// Cells without dots.
Grid MakeGrid(int rows, int columns, platform::Vec2 base);
/// The world height at which new dots appear.
float SpawnHeight(platform::Vec2 base);

/// Row by row.
Cells CellsOf(const Grid& grid);
/// Row by row, without the cell itself.
Cells NeighboursOf(const Grid& grid, const CellInfo& cell);
/// At most one row and one column apart; for cells and for dots.
template <class Place>
bool AreAdjacent(const Place& a, const Place& b) {
    return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}
int HighestPow(const Grid& grid);

std::string SaveText(const Grid& grid);
/// Nothing unless the text holds each cell of the board in its place, with a power that exists. The saved positions
/// are not trusted: the cells get their own.
std::optional<Grid> ReadSaveText(std::string_view text);

}  // namespace Lumo

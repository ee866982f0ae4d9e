/*
 * Checks how a board is saved, read back, searched for a hint and split into rings. The fixture's
 * board has no equal neighbours, so a group exists only where a test plants nines. Saving is
 * tested both ways: a good board comes back as the same text, and damaged copies are refused.
 */
#include "game/board/Search.h"
#include "support/RuntimeTest.h"

namespace Lumo {
namespace {

using Places = std::vector<std::pair<int, int>>;

class GridTest : public RuntimeTest {
protected:
    /// No two neighbours are equal, until cells are given power 9.
    GridTest() {
        for (auto& row : grid) {
            // The parities of x and y give 1 to 4: (0,0) is 1, (0,1) is 2, (1,0) is 3 and (1,1) is
            // 4. A step in any direction, diagonals included, flips at least one parity.
            for (CellInfo& cell : row) cell.pow = 1 + cell.x % 2 * 2 + cell.y % 2;
        }
    }

    Places HintWithNines(const Places& nines) const {
        Grid marked = grid;
        for (const auto& [row, column] : nines) marked[row][column].pow = 9;
        Places path;
        for (const CellInfo* cell : FindBestPath(marked)) path.emplace_back(cell->x, cell->y);
        return path;
    }

    Grid grid = MakeGrid(kBoardSize, kBoardSize, kPlayBase);
};

TEST_F(GridTest, TheSaveTextReadsBackOntoTheCellsOwnPositions) {
    const std::string text = SaveText(grid);
    EXPECT_THAT(text,
                testing::ContainsRegex(R"(^\[\[\{"x":0,"y":0,"posX":-2\.8066[0-9]*,"posY":-2\.3916[0-9]*,"pow":1\},)"));

    // Reading must work positions out from x and y again, so the 900 written here is gone after
    // one round trip.
    grid[2][3].posX = 900;
    EXPECT_EQ(SaveText(ReadSaveText(SaveText(grid)).value()), text);
}

TEST_F(GridTest, ASaveThatIsNotTheBoardIsUnreadable) {
    // In turn: a row missing, a row too short, a row too long, a power too low, one too high, a
    // cell off the board, and a cell claiming its neighbour's place.
    const std::vector<void (*)(Grid&)> damages{
        [](Grid& g) { g.pop_back(); },    [](Grid& g) { g[2].pop_back(); },  [](Grid& g) { g[4].push_back(g[4][0]); },
        [](Grid& g) { g[1][1].pow = 0; }, [](Grid& g) { g[1][1].pow = 70; }, [](Grid& g) { g[3][0].x = 7; },
        [](Grid& g) { g[3][0].y = 1; }};
    for (const auto damage : damages) {
        Grid damaged = grid;
        damage(damaged);
        EXPECT_FALSE(ReadSaveText(SaveText(damaged))) << SaveText(damaged);
    }
    for (const char* text : {"", "null", "{}", "[[", "[1,2,3,4,5]"}) EXPECT_FALSE(ReadSaveText(text)) << text;
}

TEST_F(GridTest, TheHintIsTheFirstLargestGroupAsFarAsOneStrokeGoes) {
    EXPECT_EQ(HintWithNines({}), (Places{{0, 0}}));
    EXPECT_EQ(HintWithNines({{0, 0}, {0, 1}, {2, 2}, {3, 3}, {4, 2}}), (Places{{2, 2}, {3, 3}, {4, 2}}));
    // Both groups have two cells, so the one met first, row by row, wins.
    EXPECT_EQ(HintWithNines({{4, 0}, {4, 1}, {1, 3}, {1, 4}}), (Places{{1, 3}, {1, 4}}));
    // All four nines touch, since (1,0) is diagonal to (0,1). A stroke that has gone on to (0,2)
    // and (0,3) cannot return for (1,0), so the hint has three cells.
    EXPECT_EQ(HintWithNines({{0, 1}, {0, 2}, {0, 3}, {1, 0}}), (Places{{0, 1}, {0, 2}, {0, 3}}));
}

TEST_F(GridTest, RingsRunFromTheRimToTheCentre) {
    using testing::SizeIs;
    EXPECT_THAT(FindAllCircle(grid), testing::ElementsAre(SizeIs(16), SizeIs(8), SizeIs(1)));
}

}  // namespace
}  // namespace Lumo

#pragma once

#include "game/board/DotMgr.h"
#include "game/board/Grid.h"

namespace Lumo {

class GameMgr;

/// The cells and their dots: laying them out, merging them and filling the gaps.
///
/// The player may link while all of that is still moving. So the grid never waits for a movement: a dot leaves its cell
/// or enters one at the moment it sets out, and each gap that opens is followed by a refill of every gap there is.
class Board : public platform::Component {
public:
    /// Takes every dot and cell away, and ends the flights and refills that were pending.
    void Clear();
    /// Until the tutorial is done, with the tutorial's position and power.
    void Layout(int row, int col);
    void LayoutFromArchie(Grid saved);
    /// Draws the saved dots in their cells, out of play, until the board is cleared or laid out.
    void ShowSaved(const Grid& saved);

    /// The last dot takes the power; the others fly into it, and a refill follows.
    void Merge(const std::vector<DotCtrl*>& dots, int pow);
    /// Turns a dot over when no move is left, so that there is one.
    void EnsureMove();
    void PlayConfetti(platform::Vec2 worldPosition);
    /// Shows the best power ever, after raising it to `pow`.
    void ShowBest(int pow = 1);

    const Grid& GetGrid() const { return m_map; }
    /// False for a dot that is flying away or in the pool.
    bool Holds(const BaseDot* dot) const;
    /// Of a dot that it holds.
    CellInfo& CellOf(const BaseDot& dot) { return m_map.at(dot.GetInfo().x).at(dot.GetInfo().y); }
    bool IsFull() const;

    /// When dots have changed their cells or their powers.
    platform::Signal<> onRearranged;

private:
    void Awake() override;

    /// Puts a dot into the cell, and places it above the board.
    DotCtrl* Spawn(CellInfo& cell, int pow);
    /// After its row's delay, unless the cell has been filled by then. Without a power, one is drawn then.
    void DropIn(const CellInfo& cell, std::optional<int> pow);
    void RecycleDot(DotCtrl* dot, platform::Vec2 targetPos);
    void PlaySparks(const DotCtrl& dot);

    void ResetLayout();
    void FallInto(CellInfo& cell);
    void TurnOver(CellInfo& cell, int pow);

    GameMgr* m_game = nullptr;
    platform::Node* m_dots = nullptr;
    platform::Node* m_saved = nullptr;
    DotCtrl* m_bestDot = nullptr;
    Grid m_map;
    DotMgr m_dotMgr;
    float m_SpawnDotPosY = 0;
};

}  // namespace Lumo

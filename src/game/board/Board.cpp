/*
 * Keeps the grid of cells and the dots on it in step through layout, merge and refill. A merge
 * empties the cells of the dots that fly off, and once the flight is over ResetLayout lets dots
 * fall into the gaps and schedules new ones for what stays empty. These later steps are jobs of
 * the board, which Clear cancels before it drops the grid they index. GameMgr supplies the powers
 * of new dots and does the saving.
 */
#include "game/board/Board.h"

#include "game/board/GameMgr.h"
#include "game/board/Search.h"
#include "game/bubbles/FreeBubbleMgr.h"
#include "game/save/GameArchive.h"
#include "game/viewkit/TemplateManager.h"
#include "platform/graphics/Particles.h"

namespace Lumo {

using namespace platform;

namespace {

// In seconds.
constexpr float kLayoutRowDelay = 0.12f;
constexpr float kLayoutFall = 0.6f;
constexpr float kLayoutFallSavedByRow = 0.1f;
constexpr float kRowDelay = 0.1f;
constexpr float kFall = 0.5f;
constexpr float kFlight = 0.3f;
constexpr float kSaveDelay = 0.1f;

constexpr float kMergeSwell = 1.3f;

constexpr const char* kShownDot = "Board/ShownDot";

}  // namespace

void Board::Awake() {
    m_game = GetNode()->Get<GameMgr>();
    m_dots = Find("dots");
    m_saved = Find("saved");
    m_bestDot = Find<DotCtrl>("**/m_bestDot");
    ShowBest();
}

bool Board::Holds(const BaseDot* dot) const {
    return dot && std::ranges::any_of(CellsOf(m_map), [&](const CellInfo* cell) { return cell->dotCtrl.Get() == dot; });
}

// A cleared board has no cells, and all_of would call it full, hence the first test.
bool Board::IsFull() const {
    return !m_map.empty() && std::ranges::all_of(CellsOf(m_map), [](auto* cell) { return cell->dotCtrl != nullptr; });
}

// The stored best only rises. The default of 1 therefore just shows it.
void Board::ShowBest(int pow) {
    if (pow > GameArchive::BestNumber()) GameArchive::SetBestNumber(pow);
    m_bestDot->SetPow(GameArchive::BestNumber());
}

void Board::Clear() {
    // Must come before the grid is emptied, since a pending drop-in would index a row that is
    // gone. Dots in flight lose their return job here, but they still count as in use, so CycleAll
    // collects them.
    CancelJobs();
    m_saved->DestroyChildren();
    m_dotMgr.CycleAll();
    m_map.clear();
}

void Board::Layout(int row, int col) {
    const bool tutorial = !GameArchive::PlayGuide();
    const Vec2 base = tutorial ? kTutorialBase : kPlayBase;
    Clear();
    m_map = MakeGrid(row, col, base);
    m_SpawnDotPosY = SpawnHeight(base);
    for (auto& cells : m_map) {
        for (CellInfo& cell : cells) {
            // Higher rows start later but fall faster: row 0 lands after 0.6 s, and row 2 waits
            // 0.24 s and falls for 0.4 s, landing at 0.64 s. The fall time stays above zero only
            // for rows below 6.
            Spawn(cell, tutorial ? 1 : m_game->GetPowNumber())
                ->FallTo(cell.posY, kLayoutFall - cell.x * kLayoutFallSavedByRow, cell.x * kLayoutRowDelay);
        }
    }
    ShowBest(HighestPow(m_map));
}

void Board::LayoutFromArchie(Grid saved) {
    Clear();
    m_map = std::move(saved);
    m_SpawnDotPosY = SpawnHeight(kPlayBase);
    for (const CellInfo* cell : CellsOf(m_map)) DropIn(*cell, cell->pow);
    ShowBest();
}

// These dots come straight from the template and not from the pool, so they are destroyed rather
// than recycled.
void Board::ShowSaved(const Grid& saved) {
    m_saved->DestroyChildren();
    for (const CellInfo* cell : CellsOf(saved)) {
        Node* shown = SDKWrapper::TemplateManager::New(kShownDot, m_saved);
        shown->SetWorldPosition({cell->posX, cell->posY});
        shown->Get<DotCtrl>()->SetPow(cell->pow);
    }
}

DotCtrl* Board::Spawn(CellInfo& cell, int pow) {
    DotCtrl* dot = m_dotMgr.Spawn();
    dot->GetNode()->SetParent(m_dots);
    dot->GetNode()->SetActive(true);
    dot->GetNode()->SetWorldPosition({cell.posX, m_SpawnDotPosY});
    dot->SetPow(pow, cell.x, cell.y);
    dot->SetDelegate(m_game);
    cell.dotCtrl = dot;
    // Read back from the dot, which may have clamped the power, so that the cell and its dot
    // agree.
    cell.pow = dot->GetInfo().pow;
    return dot;
}

// Two refills can leave several drop-ins pending for one gap, or a dot from above may fall into it
// first. The cell is therefore looked up again when the job runs, and a filled one is left alone.
// A power drawn that late follows the best power of that moment.
void Board::DropIn(const CellInfo& cell, std::optional<int> pow) {
    After(Seconds(cell.x * kRowDelay), [this, row = cell.x, column = cell.y, pow] {
        CellInfo& target = m_map[row][column];
        if (target.dotCtrl) return;
        Spawn(target, pow ? *pow : m_game->GetPowNumber())->FallTo(target.posY, kFall);
        SDKWrapper::FreeBubbleMgr::Instance().Show(column, m_SpawnDotPosY);
    });
}

// `dots` must not be empty, and the board must hold all of them.
void Board::Merge(const std::vector<DotCtrl*>& dots, int pow) {
    DotCtrl* merged = dots.back();
    for (DotCtrl* dot : dots) {
        if (dot != merged) RecycleDot(dot, merged->GetNode()->WorldPosition());
    }
    CellOf(*merged).pow = pow;
    merged->SetPow(pow);
    merged->UpOrderTemporary();
    merged->Shake(kMergeSwell);
    PlaySparks(*merged);
    After(Seconds(kFlight), [this] { ResetLayout(); });
}

void Board::RecycleDot(DotCtrl* dot, Vec2 targetPos) {
    // The cell is free at once, but the dot goes back to the pool only after its flight, so Spawn
    // cannot hand it out while it is still flying.
    CellOf(*dot).dotCtrl = nullptr;
    dot->FlyTo(targetPos, kFlight);
    After(Seconds(kFlight), [this, flying = Ref(dot)] { m_dotMgr.Cycle(flying); });
}

// Rows are taken from the bottom up, so a gap moves upwards. If row 0 is empty and rows 1 and 2
// are filled, row 0 takes the dot of row 1, row 1 that of row 2, and row 2 gets a new one. Dots
// below the floor power are raised to it on the way.
void Board::ResetLayout() {
    const int minPow = FloorPow(m_game->MaxPow());
    int highestPow = 1;
    int lastEmptyRow = 0;
    for (auto& cells : m_map) {
        for (CellInfo& cell : cells) {
            if (!cell.dotCtrl) FallInto(cell);
            if (cell.dotCtrl) {
                if (cell.pow < minPow) TurnOver(cell, minPow);
                highestPow = std::max(highestPow, cell.pow);
            } else {
                DropIn(cell, std::nullopt);
                lastEmptyRow = cell.x;
            }
        }
    }
    // Waits until the last drop-in has filled its cell: with row 3 the highest gap, that dot
    // spawns after 0.3 s and the save follows at 0.4 s. If another merge has opened a gap by then,
    // SaveGame does nothing.
    After(Seconds(lastEmptyRow * kRowDelay + kSaveDelay), [this] { m_game->SaveGame(); });
    ShowBest(highestPow);
    onRearranged();
}

void Board::FallInto(CellInfo& cell) {
    for (std::size_t row = cell.x + 1; row < m_map.size(); ++row) {
        CellInfo& above = m_map[row][cell.y];
        if (!above.dotCtrl) continue;
        cell.dotCtrl = std::exchange(above.dotCtrl, nullptr);
        cell.pow = above.pow;
        // CellOf finds a cell through the row stored in the dot, so it must change together with
        // the cell.
        cell.dotCtrl->SetRow(cell.x);
        cell.dotCtrl->FallTo(cell.posY, kFall);
        return;
    }
}

void Board::TurnOver(CellInfo& cell, int pow) {
    cell.pow = pow;
    cell.dotCtrl->SetPow(pow);
    cell.dotCtrl->Flip(cell.x * kRowDelay);
}

void Board::EnsureMove() {
    // With a gap open there is no verdict yet, since the dots still to come may bring a move.
    const std::optional<WayOut> wayOut = IsFull() ? FindWayOut(m_map) : std::nullopt;
    if (!wayOut) return;
    CellInfo& cell = m_map[wayOut->cell->x][wayOut->cell->y];
    TurnOver(cell, wayOut->pow);
    PlaySparks(*cell.dotCtrl);
    m_game->SaveGame();
    onRearranged();
}

void Board::PlaySparks(const DotCtrl& dot) {
    auto* sparks = Find<Particles>("sparks");
    sparks->GetNode()->SetWorldPosition(dot.GetNode()->WorldPosition());
    sparks->Effect().colors = {dot.GetColor(), Mix(dot.GetColor(), kWhite, 0.6f)};
    // One emitter serves every burst, so what is left of the last one is removed before it plays
    // in the new colours.
    sparks->Clear();
    sparks->Play();
}

void Board::PlayConfetti(Vec2 worldPosition) {
    auto* confetti = Find<Particles>("m_confettiParticle");
    confetti->GetNode()->SetWorldPosition(worldPosition);
    confetti->Play();
}

}  // namespace Lumo

/*
 * Finds links on the live board, draws them as a finger would, and checks that a resting board is
 * sound. FindLink picks a start and WalkFrom extends it at random over neighbours of equal power;
 * Link plays the path through the driver, Flick straight into the input. The grid is read afresh
 * on each call, so a path fits only the board it was found on.
 */
#include "app/drive/Bot.h"

#include <fmt/core.h>

#include "game/board/Board.h"
#include "game/board/GameMgr.h"
#include "platform/input/Input.h"
#include "platform/scene/Camera.h"

namespace app {

using namespace platform;
using Lumo::CellInfo;

namespace {

// In world units, the measure of the cells' own positions.
constexpr float kCentreTolerance = 0.001f;
/// The hint keeps swelling the dots of a resting board by a twentieth.
constexpr float kHintSwell = 1.051f;

const Lumo::Grid& TheGrid() {
    return Lumo::GameMgr::Instance().GetBoard().GetGrid();
}

const CellInfo& At(Bot::Cell cell) {
    return TheGrid().at(cell.row).at(cell.column);
}

// Casts at the very point that Aim would press, so a dot covered by something else counts as out
// of reach.
bool IsInReach(const CellInfo& cell) {
    return cell.dotCtrl && TheInput().Raycast(Bot::Aim({cell.x, cell.y})) == cell.dotCtrl->GetNode();
}

// Returns the first flaw, or null for a sound cell. The test for a missing dot comes first because
// the later ones dereference it.
const char* FlawOf(const CellInfo& cell) {
    if (!cell.dotCtrl) return "has no dot";
    const Lumo::DotInfo& info = cell.dotCtrl->GetInfo();
    const Node& node = *cell.dotCtrl->GetNode();
    if (info.x != cell.x || info.y != cell.y) return "has another cell's dot";
    if (info.pow != cell.pow) return "has a dot of another power";
    if (!node.IsActiveInScene() || node.IsIntangible()) return "has a dot that cannot be pressed";
    if (Length(node.WorldPosition() - Vec2(cell.posX, cell.posY)) > kCentreTolerance) return "has its dot elsewhere";
    const Vec2 scale = node.Scale();
    if (scale.x != scale.y || scale.x < 1 || scale.x > kHintSwell || node.Turn() != 0) return "has a dot out of shape";
    return nullptr;
}

}  // namespace

// Follows the dot where it is now, and falls back on the cell's resting place when there is none.
Vec2 Bot::Aim(Cell cell) {
    const CellInfo& info = At(cell);
    const Vec2 world = info.dotCtrl ? info.dotCtrl->GetNode()->WorldPosition() : Vec2(info.posX, info.posY);
    // A little above the middle, where a chest bubble leaves the dot free.
    return Camera::Projection(Camera::Main()->OrthographicSize()) * (world + Vec2(0, 0.25f));
}

std::string Bot::BoardFlaw(std::size_t cellsDue) {
    const Lumo::Cells cells = Lumo::CellsOf(TheGrid());
    if (cells.size() != cellsDue) return fmt::format("there are {} cells", cells.size());
    for (const CellInfo* cell : cells) {
        if (const char* flaw = FlawOf(*cell)) return fmt::format("cell {}, {} {}", cell->x, cell->y, flaw);
    }
    // Catches dots that belong to no cell: 25 sound cells with 26 active children under the dots'
    // parent give "26 dots are in sight". The loop above has proved that the first cell has a dot;
    // an empty board must not get this far, so cellsDue has to be above zero.
    const auto inSight =
        std::ranges::count_if(cells.front()->dotCtrl->GetNode()->Parent()->Children(), &Node::IsActive);
    return inSight == std::ssize(cells) ? "" : fmt::format("{} dots are in sight", inSight);
}

Bot::Path Bot::FindLink(int longest) {
    const Lumo::Cells cells = Lumo::CellsOf(TheGrid());
    const int count = static_cast<int>(cells.size());
    const int first = m_random.Below(0, count);
    for (int i = 0; i < count; ++i) {
        // Tries each cell once, wrapping round: with 10 cells and a first of 7 the order is 7, 8,
        // 9, 0 and on to 6. A `longest` below 2 never gives a link.
        const CellInfo& start = *cells[(first + i) % count];
        if (!start.dotCtrl) continue;
        Path path = WalkFrom({start.x, start.y}, longest);
        if (path.size() > 1 && IsInReach(start)) return path;
    }
    return {};
}

Bot::Path Bot::WalkFrom(Cell start, int longest) {
    Path path{start};
    while (std::ssize(path) < longest) {
        Lumo::Cells ways = Lumo::NeighboursOf(TheGrid(), At(path.back()));
        std::erase_if(ways, [&](const CellInfo* way) {
            // Compares with the start's power and bars cells already on the path, so the walk
            // cannot cross itself.
            return !way->dotCtrl || way->pow != At(start).pow || std::ranges::count(path, Cell{way->x, way->y}) > 0;
        });
        if (ways.empty()) break;
        const CellInfo& next = *ways[m_random.Below(0, static_cast<int>(ways.size()))];
        // A blocked pick ends the walk; the other ways are not tried.
        if (!IsInReach(next)) break;
        path.push_back({next.x, next.y});
    }
    return path;
}

// Leaves the finger down after the last cell. The path must not be empty, or at() throws.
void Bot::Trace(const Path& path) {
    m_driver.Press(Aim(path.at(0)));
    for (std::size_t i = 1; i < path.size(); ++i) m_driver.Move(Aim(path[i]));
}

void Bot::Link(const Path& path) {
    Trace(path);
    m_driver.Release();
}

// Sends the whole gesture with no call to the driver in between, and ignores an empty path.
void Bot::Flick(const Path& path) {
    if (path.empty()) return;
    TheInput().Press(Aim(path.front()));
    for (std::size_t i = 1; i < path.size(); ++i) TheInput().Move(Aim(path[i]));
    TheInput().Release();
}

}  // namespace app

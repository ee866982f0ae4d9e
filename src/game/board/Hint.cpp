/*
 * Traces a suggested link dot by dot each time its timer fires. The path is searched for once and
 * kept until Forget clears it, and a path of a single dot makes the board provide a move after the
 * trace.
 */
#include "game/board/Hint.h"

#include "game/board/Board.h"
#include "game/board/Search.h"
#include "platform/graphics/Line.h"
#include "platform/runtime/Motion.h"
#include "platform/runtime/Runtime.h"

namespace Lumo {

using namespace platform;

namespace {

constexpr float kHintInterval = 3;
constexpr float kStepSeconds = 0.1f;
constexpr float kLingerSeconds = 2;
constexpr float kHintSwell = 1.05f;

}  // namespace

void Hint::Awake() {
    m_board = GetNode()->GetAbove<Board>();
    m_board->onRearranged.Add(this, &Hint::Forget);
    m_line = GetNode()->Get<Line>();
    m_guideTimer.emplace(kHintInterval, SDKWrapper::Timer::kEndless, [this] { Show(); });
}

void Hint::Stop() {
    m_guideTimer->Stop();
    m_aotuGuide.Cancel();
    m_line->Clear();
}

void Hint::Show() {
    if (!m_board->IsFull()) return;
    if (m_bestPath.empty()) {
        for (const CellInfo* cell : FindBestPath(m_board->GetGrid())) m_bestPath.push_back(*cell);
    }
    // A path of eleven dots takes 11 * 0.1 + 2 = 3.1 seconds, longer than the interval, so the
    // last trace may still be running.
    m_aotuGuide.Cancel();
    m_line->Clear();
    m_aotuGuide = Run(ShowGuide(m_bestPath));
}

// The path is taken by value, so that Forget can clear m_bestPath while the routine is suspended.
Routine Hint::ShowGuide(std::vector<CellInfo> path) {
    const Color color = path.front().dotCtrl->GetColor();
    m_line->SetColors(color, color);
    for (const CellInfo& cell : path) {
        co_await Seconds(kStepSeconds);
        m_line->AddPoint({cell.posX, cell.posY});
        // The hint comes back every few seconds until the player moves: a loop, painted at the resting rate.
        const Motion::LoopSteps loop(Slot<Motion>());
        cell.dotCtrl->Shake(kHintSwell);
    }
    co_await Seconds(kLingerSeconds);
    m_line->Clear();
    if (path.size() == 1) m_board->EnsureMove();
}

}  // namespace Lumo

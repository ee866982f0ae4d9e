#pragma once

#include <optional>

#include "game/board/Grid.h"
#include "game/timers/Timer.h"

namespace platform {
class Line;
}

namespace Lumo {

class Board;

/// Traces a long link every few seconds while the player does nothing. When it has none to show, it has the board make
/// one.
class Hint : public platform::Component {
public:
    /// A wait that is running goes on.
    void StartTimer() { m_guideTimer->Start(); }
    /// Also takes away a hint that is showing.
    void Stop();
    /// The next hint searches the board again.
    void Forget() { m_bestPath.clear(); }

private:
    void Awake() override;

    void Show();
    platform::Routine ShowGuide(std::vector<CellInfo> path);

    Board* m_board = nullptr;
    platform::Line* m_line = nullptr;
    std::optional<SDKWrapper::Timer> m_guideTimer;
    std::vector<CellInfo> m_bestPath;
    platform::Job m_aotuGuide;
};

}  // namespace Lumo

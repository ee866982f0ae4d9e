#pragma once

#include "app/drive/Bot.h"
#include "support/TempFolder.h"

namespace bench {

/// The data folder of someone who has played the tutorial and taken that day's gift, so that the next launch goes
/// straight to a new Endless board and opens no window over it.
class ReturningPlayer {
public:
    explicit ReturningPlayer(std::int64_t utcMilliseconds);

    const std::filesystem::path& DataDir() const { return m_data.Path(); }
    static platform::Json Settings();

private:
    TempFolder m_data;
};

/// The whole app without a window, for such a player. Set up the sandbox, then launch.
class Playing : private ReturningPlayer, public app::Driver {
public:
    Playing();

    void LaunchToBoard();
    /// Before each frame: a link a second, a dot a frame. That leaves each refill just the time to be saved.
    void MoveFinger();

    /// What the sandbox's server has taken of this thread so far. In `lumo` it works on threads of its own.
    double ServerMilliseconds() const { return *m_serverMilliseconds; }

    static constexpr int kFramesPerLink = 60;

private:
    std::shared_ptr<double> m_serverMilliseconds = std::make_shared<double>();
    app::Bot m_bot{*this};
    app::Bot::Path m_path;
    std::size_t m_frame = 0;
};

}  // namespace bench

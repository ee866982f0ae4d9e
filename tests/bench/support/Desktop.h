#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace bench {

/// A program that runs for as long as this lives, watched from outside.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool HasEnded() const;
    double ResidentMegabytes() const;
    /// Of the threads whose names start so; by default, of all.
    double CpuMilliseconds(std::string_view threadName = {}) const;

private:
    pid_t m_id = 0;
};

/// A virtual 1920 by 1080 display with software OpenGL and a silent sound card. While it lives, windows open on it.
class Desktop {
public:
    Desktop();
    ~Desktop();

    /// Whether a window has put anything on the middle of the display.
    bool ShowsPicture() const;
    /// Whether the middle of the display shows something other than black or the game's backdrop colour.
    bool ShowsMoreThanBackdrop() const;
    void Minimise();

private:
    struct State;

    unsigned long MiddlePixel() const;

    std::unique_ptr<State> m_state;
};

}  // namespace bench

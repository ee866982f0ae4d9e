#include "support/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

/// A loaded machine starts the server within a second or two; one that has not said its display by then has hung.
constexpr std::chrono::seconds kStartTime{30};

/// The server writes the number of its display, then a line's end, once it is ready.
std::string ReadDisplayNumber(int from) {
    const Clock::time_point deadline = Clock::now() + kStartTime;
    std::string number;
    for (char digit = 0; digit != '\n';) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd readable{.fd = from, .events = POLLIN, .revents = 0};
        const int ready = left.count() > 0 ? poll(&readable, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            throw std::runtime_error("Xvfb did not say which display it is within " +
                                     std::to_string(kStartTime.count()) + " s");
        }
        if (read(from, &digit, 1) != 1) throw std::runtime_error("Xvfb ended before it said which display it is");
        if (digit != '\n') number += digit;
    }
    if (number.empty()) throw std::runtime_error("Xvfb said no display");
    return number;
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
    // Only the end that the server writes to is passed on to it.
    fcntl(ends[0], F_SETFD, FD_CLOEXEC);
    const std::string written = std::to_string(ends[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const char* words[] = {"Xvfb",         "-displayfd", written.c_str(), "-screen", "0",
                           screen.c_str(), "-nolisten",  "tcp",           nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int error = posix_spawnp(&m_server, words[0], &quiet, nullptr, const_cast<char**>(words), environ);
    posix_spawn_file_actions_destroy(&quiet);
    close(ends[1]);
    if (error != 0) {
        close(ends[0]);
        m_server = 0;
        throw std::runtime_error("cannot start Xvfb");
    }
    try {
        m_name += ReadDisplayNumber(ends[0]);
    } catch (...) {
        close(ends[0]);
        Stop(SIGKILL);  // it may be stuck past answering anything else
        throw;
    }
    close(ends[0]);
    setenv("DISPLAY", m_name.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDisplay::~VirtualDisplay() {
    Stop(SIGTERM);
}

void VirtualDisplay::Stop(int signal) {
    if (m_server == 0) return;
    kill(m_server, signal);
    waitpid(m_server, nullptr, 0);
    m_server = 0;
}

/*
 * Starts programs and watches them through /proc, and runs a virtual X display whose middle pixel
 * tells what they have drawn. The Desktop has to exist before a Process that should use its
 * settings, because a child inherits the environment as it stands at the spawn.
 */
#include "bench/support/Desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "platform/storage/Files.h"
#include "support/VirtualDisplay.h"

namespace bench {
namespace {

using platform::ReadFile;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
/// What a window shows before the game has drawn anything, as the display's 24-bit pixel.
constexpr unsigned long kBackdrop = 0x120B38;

}  // namespace

Process::Process(std::vector<std::string> command) {
    // These pointers lead into the strings of `command`, which live until the constructor returns.
    // The list has to end with a null pointer.
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int error = posix_spawnp(&m_id, words[0], &quiet, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    // Throwing here keeps the destructor from running with an id of 0, for which `kill` would
    // signal our whole process group.
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);
}

Process::~Process() {
    kill(m_id, SIGTERM);
    waitpid(m_id, nullptr, 0);
}

bool Process::HasEnded() const {
    // WNOWAIT leaves an ended child to be reaped by the destructor, so its id cannot pass to
    // another process meanwhile. While the child runs, `si_pid` stays 0.
    siginfo_t ending{};
    waitid(P_PID, m_id, &ending, WEXITED | WNOHANG | WNOWAIT);
    return ending.si_pid != 0;
}

double Process::ResidentMegabytes() const {
    constexpr std::string_view kField = "VmRSS:";
    const std::string status = ReadFile(fmt::format("/proc/{}/status", m_id)).value();
    // The field is in kB and `stod` stops at the unit: 204800 kB gives 200.
    return std::stod(status.substr(status.find(kField) + kField.size())) / 1024;
}

double Process::CpuMilliseconds(std::string_view threadName) const {
    double nanoseconds = 0;
    for (const auto& thread : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", m_id))) {
        if (!ReadFile(thread.path() / "comm").value_or("").starts_with(threadName)) continue;
        // The first number in schedstat is the nanoseconds spent on a processor. A thread that
        // ends during the walk adds 0.
        nanoseconds += std::stod(ReadFile(thread.path() / "schedstat").value_or("0"));
    }
    return nanoseconds / 1e6;
}

struct Desktop::State {
    // Declared before the connection, so that it is up when that opens and goes only after that
    // has closed.
    VirtualDisplay server{kWidth, kHeight};
    std::unique_ptr<Display, decltype(&XCloseDisplay)> display{XOpenDisplay(server.Name().c_str()), XCloseDisplay};

    Window Root() const { return XDefaultRootWindow(display.get()); }
};

Desktop::Desktop() : m_state(std::make_unique<State>()) {
    if (!m_state->display) throw std::runtime_error("cannot open Xvfb's display");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

Desktop::~Desktop() = default;

unsigned long Desktop::MiddlePixel() const {
    XImage* middle =
        XGetImage(m_state->display.get(), m_state->Root(), kWidth / 2, kHeight / 2, 1, 1, AllPlanes, ZPixmap);
    const unsigned long pixel = XGetPixel(middle, 0, 0);
    XDestroyImage(middle);
    return pixel;
}

bool Desktop::ShowsPicture() const {
    return MiddlePixel() != 0;
}

bool Desktop::ShowsMoreThanBackdrop() const {
    const unsigned long pixel = MiddlePixel();
    return pixel != 0 && pixel != kBackdrop;
}

// There is no window manager; taking the window off the display is what one would do.
void Desktop::Minimise() {
    XUnmapSubwindows(m_state->display.get(), m_state->Root());
    // Waits until the server has carried out the unmapping, which could otherwise still sit in the
    // client's buffer.
    XSync(m_state->display.get(), False);
}

}  // namespace bench

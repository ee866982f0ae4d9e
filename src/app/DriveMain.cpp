/*
 * Runs the game by commands from standard input, answering each line with one line of JSON, until
 * the input ends or the driver stops. With a window the game keeps stepping while no command
 * waits; without one the loop simply blocks on the next line.
 */
#include <poll.h>

#include <iostream>

#include "app/drive/Console.h"
#include "app/drive/Driver.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/text/Numbers.h"

namespace {

using namespace platform;

constexpr std::int64_t kDay = 86'400'000;
constexpr const char* kClockFile = "driver-clock";

/// Today's noon, so that a script never meets midnight by chance, or where the last drive in this folder left off.
std::int64_t StartTime(const app::Options& options) {
    // The integer division drops the time of day: 1.75 days after the epoch gives 1 * kDay + kDay
    // / 2, noon UTC of that day.
    const std::int64_t noon = SystemWallClock().UtcMilliseconds() / kDay * kDay + kDay / 2;
    return std::max(noon, ParseInt64(ReadFile(options.dataDir / kClockFile).value_or("")).value_or(0));
}

bool InputIsWaiting() {
    pollfd input{.fd = 0, .events = POLLIN};
    // Lines that cin has already buffered no longer show in poll, so the buffer is asked first. A
    // closed input also makes poll report something, which lets getline fail and end the loop.
    return std::cin.rdbuf()->in_avail() > 0 || poll(&input, 1, 0) > 0;
}

void Drive(const app::Options& options) {
    std::ios::sync_with_stdio(false);
    app::Driver driver(options, StartTime(options));
    driver.Launch();

    for (std::string line; driver.IsRunning();) {
        if (options.window && !InputIsWaiting()) {
            driver.Step();
            continue;
        }
        if (!std::getline(std::cin, line)) break;
        std::cout << app::Execute(driver, line).Dump() << std::endl;
    }
    // Kept for StartTime, which resumes from here if this is later than today's noon.
    TheFiles().Write(kClockFile, std::to_string(driver.UtcMilliseconds()));
    driver.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    return app::RunProgram(app::Program::Driver, argc, argv, Drive);
}

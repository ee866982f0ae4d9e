/*
 * Times the built game from the outside and sets it against a bare window on the same desktop: how
 * soon each shows a picture, then how much processor time and memory each takes at rest and
 * minimised. Each measurement starts its own process and watches the display to learn when the
 * window is up. The bare window's median serves as the yardstick for the start-up and shown-load
 * budgets, so that they depend less on the speed of the machine.
 */
#include <chrono>
#include <thread>

#include "bench/support/Desktop.h"
#include "bench/support/Figures.h"
#include "bench/support/Playing.h"
#include "platform/storage/Files.h"

// The real `lumo`, side by side with a bare SDL window.
namespace bench {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;
using Command = std::vector<std::string>;

// Looks beside the benchmark's own executable, so the working directory doesn't matter, but the
// programs have to be built into the same folder.
std::string Program(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

Command Bare() {
    return {Program("lumo-bare-window")};
}

// Writes the settings before the program starts, so even a folder called empty below holds
// settings.json. The fixed seed keeps chance from differing between the rounds.
Command Game(const std::filesystem::path& dataDir) {
    const std::filesystem::path settings = dataDir / "settings.json";
    platform::ReplaceFile(settings, ReturningPlayer::Settings().Dump());
    return {Program("lumo"), "--data-dir", dataDir, "--settings", settings, "--seed", "1"};
}

double MillisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// Polls about once a millisecond, so a time measured through it can be late by roughly that much.
// A program that ends early raises an error instead of being waited for.
template <class Shown>
void Await(const Process& process, Shown shown) {
    while (!shown()) {
        if (process.HasEnded()) throw std::runtime_error("a program ended before it showed its window");
        std::this_thread::sleep_for(1ms);
    }
}

void AwaitPicture(const Desktop& desktop, const Process& process) {
    Await(process, [&] { return desktop.ShowsPicture(); });
}

struct Start {
    double firstFrame = 0;
    /// Until the window shows more than the backdrop; for the bare window, which never does, the first frame.
    double ownPicture = 0;
};

// Waits first until the display shows no picture, or a window left from the last run would be
// taken for this one's. The clock starts before the process is created, so loading the program
// counts. Without drawsMore the second wait is skipped and both times mark the first picture.
Start TimeStart(const Desktop& desktop, const Command& command, bool drawsMore) {
    while (desktop.ShowsPicture()) std::this_thread::sleep_for(1ms);
    const auto start = SteadyClock::now();
    const Process process(command);
    AwaitPicture(desktop, process);
    Start times{.firstFrame = MillisecondsSince(start)};
    if (drawsMore) Await(process, [&] { return desktop.ShowsMoreThanBackdrop(); });
    times.ownPicture = MillisecondsSince(start);
    return times;
}

/// From starting the program until its picture is on the display. The two take turns.
void FirstFrame(benchmark::State& state) {
    const Desktop desktop;
    std::vector<double> bare, fresh, again, freshOwn, againOwn;
    for (auto _ : state) {
        // A new folder for each round. The first start finds only the settings there and the
        // second whatever the first has left, so their order matters.
        const TempFolder data;
        const Command game = Game(data.Path());
        bare.push_back(TimeStart(desktop, Bare(), false).firstFrame);
        const Start first = TimeStart(desktop, game, true);
        const Start second = TimeStart(desktop, game, true);
        fresh.push_back(first.firstFrame);
        again.push_back(second.firstFrame);
        freshOwn.push_back(first.ownPicture);
        againOwn.push_back(second.ownPicture);
    }

    const double yardstick = Quantile(bare, 0.5);
    Figures figures(state);
    figures.Show("bare window, median by the clock", yardstick, "ms");
    figures.Show("lumo, on an empty data folder", Quantile(fresh, 0.5), "ms");
    figures.Show("lumo, started again", Quantile(again, 0.5), "ms");
    // With medians of 100 ms for the bare window and 120 and 110 ms for the game, this gives 120 /
    // 100 = 1.2, within the budget.
    figures.AtMost("the slower of these against the bare window",
                   std::max(Quantile(fresh, 0.5), Quantile(again, 0.5)) / yardstick, "times", 1.3);
    // The window shows the backdrop at once; this is how long the loading screen then takes.
    figures.Show("lumo's own picture, on an empty data folder", Quantile(freshOwn, 0.5), "ms");
    figures.Show("lumo's own picture, started again", Quantile(againOwn, 0.5), "ms");
    // The yardstick is still the bare window's first frame, as it has no later picture to compare
    // with.
    figures.AtMost("the slower of these against the bare window",
                   std::max(Quantile(freshOwn, 0.5), Quantile(againOwn, 0.5)) / yardstick, "times", 1.6);
}
BENCHMARK(FirstFrame)->Iterations(15);

/// In per cent of one core.
struct Load {
    double all = 0;
    /// The threads in which software OpenGL fills the pixels; a graphics card would take that over.
    double renderer = 0;
    double sound = 0;

    // Processor time is a running total, so the load is the difference between two readings over
    // the span: 120 ms more in 6,000 ms is 2 per cent. Threads that run at once add up, so the sum
    // can pass 100.
    static Load Of(const Process& process, std::chrono::milliseconds span) {
        const auto read = [&] {
            // The argument picks threads by name: llvmpipe is Mesa's software renderer, and
            // SDLAudio is SDL's sound output.
            return Load{process.CpuMilliseconds(), process.CpuMilliseconds("llvmpipe"),
                        process.CpuMilliseconds("SDLAudio")};
        };
        const Load before = read();
        std::this_thread::sleep_for(span);
        const Load after = read();
        const double percent = 100. / static_cast<double>(span.count());
        return {(after.all - before.all) * percent, (after.renderer - before.renderer) * percent,
                (after.sound - before.sound) * percent};
    }
};

struct Rest {
    double megabytes = 0;
    Load shown;
    Load minimised;

    // The order counts: the program settles, its load and then its memory are read while it is
    // shown, and only then is it minimised. The desktop is made anew for each call, so no earlier
    // window is on it.
    static Rest Of(const Command& command, std::chrono::seconds settling) {
        Desktop desktop;
        const Process process(command);
        AwaitPicture(desktop, process);
        std::this_thread::sleep_for(settling);

        Rest rest{.shown = Load::Of(process, 6s)};
        rest.megabytes = process.ResidentMegabytes();
        desktop.Minimise();
        // Keeps the work of minimising itself out of the load that follows.
        std::this_thread::sleep_for(1s);
        rest.minimised = Load::Of(process, 2s);
        return rest;
    }
};

/// Each figure of the rounds, and its median.
struct Rounds {
    std::vector<Rest> rests;

    // Two member pointers choose the value: when picks the Load within a Rest, and figure the
    // number within that Load. The operators group from the left, so Median(&Load::all,
    // &Rest::minimised) gathers rest.minimised.all from each round.
    double Median(double Load::*figure, Load Rest::*when = &Rest::shown) const {
        std::vector<double> values;
        for (const Rest& rest : rests) values.push_back(rest.*when.*figure);
        return Quantile(values, 0.5);
    }
    double MedianMegabytes() const {
        std::vector<double> values;
        for (const Rest& rest : rests) values.push_back(rest.megabytes);
        return Quantile(values, 0.5);
    }
};

// The yardstick is the bare window's share of a core and must not be zero, as it divides: 12%
// against 10% gives 1.2 times.
void ShowLoad(Figures& figures, const std::string& what, const Rounds& rounds, double yardstick, double budget) {
    figures.Show("share of a core: " + what, rounds.Median(&Load::all), "%");
    figures.Show("  of which software OpenGL's threads", rounds.Median(&Load::renderer), "%");
    figures.AtMost("  against the bare window", rounds.Median(&Load::all) / yardstick, "times", budget);
}

/// A board that nobody touches, with its music, bubbles and turning icons; the first windows of a new player over
/// it; and each minimised. They take turns with a bare window, three times, and the medians count.
void RestingBoard(benchmark::State& state) {
    constexpr int kRounds = 3;
    Rounds bare, board, welcome;
    for (auto _ : state) {
        // Taking turns spreads a change in the machine's speed over all three kinds, where running
        // one kind after another would charge it to one of them.
        for (int round = 0; round < kRounds; ++round) {
            bare.rests.push_back(Rest::Of(Bare(), 1s));
            const ReturningPlayer player(platform::SystemWallClock().UtcMilliseconds());
            // The game gets ten seconds to settle where the bare window gets one, so that its
            // start-up work stays out of the load.
            board.rests.push_back(Rest::Of(Game(player.DataDir()), 10s));
            // Holds nothing but the settings that Game writes, so the game finds no saved progress
            // and treats the player as new.
            const TempFolder newPlayer;
            welcome.rests.push_back(Rest::Of(Game(newPlayer.Path()), 10s));
        }
    }

    const double yardstick = bare.Median(&Load::all);
    Figures figures(state);
    figures.Show("resident memory: bare window", bare.MedianMegabytes(), "MB");
    figures.Show("resident memory: lumo", board.MedianMegabytes(), "MB");
    figures.AtMost("  the difference", board.MedianMegabytes() - bare.MedianMegabytes(), "MB", 40);
    figures.Show("share of a core: bare window at 60 frames a second", yardstick, "%");
    figures.Show("  of which software OpenGL's threads", bare.Median(&Load::renderer), "%");
    ShowLoad(figures, "lumo, a resting board", board, yardstick, 1.5);
    figures.Show("  of which the sound's thread", board.Median(&Load::sound), "%");
    ShowLoad(figures, "lumo, the first windows open", welcome, yardstick, 4);
    figures.Show("minimised: bare window", bare.Median(&Load::all, &Rest::minimised), "%");
    // The budget is zero in itself and not a multiple of the bare window's load. Since the median
    // of three rounds counts, a single round may stray.
    figures.AtMost("minimised: lumo, a resting board", board.Median(&Load::all, &Rest::minimised), "%", 0);
    figures.AtMost("minimised: lumo, the first windows open", welcome.Median(&Load::all, &Rest::minimised), "%", 0);
}
// The rounds are counted inside, so one iteration is enough. The fixed waits alone come to 10
// seconds for a bare window and 19 for each of the two games, 48 a round and 144 in all.
BENCHMARK(RestingBoard)->Iterations(1);

}  // namespace
}  // namespace bench

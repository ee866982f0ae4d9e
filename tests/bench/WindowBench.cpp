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

std::string Program(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

Command Bare() {
    return {Program("lumo-bare-window")};
}

Command Game(const std::filesystem::path& dataDir) {
    const std::filesystem::path settings = dataDir / "settings.json";
    platform::ReplaceFile(settings, ReturningPlayer::Settings().Dump());
    return {Program("lumo"), "--data-dir", dataDir, "--settings", settings, "--seed", "1"};
}

double MillisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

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
    figures.AtMost("the slower of these against the bare window",
                   std::max(Quantile(fresh, 0.5), Quantile(again, 0.5)) / yardstick, "times", 1.3);
    // The window shows the backdrop at once; this is how long the loading screen then takes.
    figures.Show("lumo's own picture, on an empty data folder", Quantile(freshOwn, 0.5), "ms");
    figures.Show("lumo's own picture, started again", Quantile(againOwn, 0.5), "ms");
}
BENCHMARK(FirstFrame)->Iterations(15);

/// In per cent of one core.
struct Load {
    double all = 0;
    /// The threads in which software OpenGL fills the pixels; a graphics card would take that over.
    double renderer = 0;
    double sound = 0;

    static Load Of(const Process& process, std::chrono::milliseconds span) {
        const auto read = [&] {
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

    static Rest Of(const Command& command, std::chrono::seconds settling) {
        Desktop desktop;
        const Process process(command);
        AwaitPicture(desktop, process);
        std::this_thread::sleep_for(settling);

        Rest rest{.shown = Load::Of(process, 10s)};
        rest.megabytes = process.ResidentMegabytes();
        desktop.Minimise();
        std::this_thread::sleep_for(1s);
        rest.minimised = Load::Of(process, 3s);
        return rest;
    }
};

/// A board that nobody touches, with its music, bubbles and turning icons.
void RestingBoard(benchmark::State& state) {
    Rest bare, game;
    for (auto _ : state) {
        bare = Rest::Of(Bare(), 1s);
        const ReturningPlayer player(platform::SystemWallClock().UtcMilliseconds());
        game = Rest::Of(Game(player.DataDir()), 10s);
    }

    Figures figures(state);
    figures.Show("resident memory: bare window", bare.megabytes, "MB");
    figures.Show("resident memory: lumo", game.megabytes, "MB");
    figures.AtMost("  the difference", game.megabytes - bare.megabytes, "MB", 40);
    figures.Show("share of a core: bare window at 60 frames a second", bare.shown.all, "%");
    figures.Show("  of which software OpenGL's threads", bare.shown.renderer, "%");
    figures.Show("share of a core: lumo", game.shown.all, "%");
    figures.Show("  of which software OpenGL's threads", game.shown.renderer, "%");
    figures.Show("  of which the sound's thread", game.shown.sound, "%");
    figures.Show("minimised: bare window", bare.minimised.all, "%");
    figures.AtMost("minimised: lumo", game.minimised.all, "%", 0);
}
BENCHMARK(RestingBoard)->Iterations(1);

}  // namespace
}  // namespace bench

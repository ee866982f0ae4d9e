#include <memory>
#include <stdexcept>

#include "bench/support/Figures.h"
#include "bench/support/Playing.h"
#include "platform/input/Probe.h"
#include "sandbox/server/games/SpinGames.h"

namespace bench {
namespace {

constexpr std::size_t kLongWheel = 10'000;
constexpr std::size_t kUsualWheel = 8;

/// The game's own work in the first second of a wheel of that many segments, from the tap that opens it.
double SecondOfAWheel(std::size_t segments) {
    constexpr int kFrames = 60;
    Playing play;
    play.Server().SetGame("roulette", std::make_shared<sandbox::WheelGame>(segments));
    play.LaunchToBoard();
    const double serverBefore = play.ServerMilliseconds();
    const CpuTimer timer;
    play.Open("Turntable");
    for (int frame = 0; frame < kFrames; ++frame) play.Step();
    const double milliseconds = timer.Milliseconds() - (play.ServerMilliseconds() - serverBefore);
    const platform::Node* wheel = platform::Probe::Find("Root/turnTable");
    if (!wheel || wheel->ChildCount() == 0) throw std::runtime_error("the wheel did not open");
    return milliseconds;
}

/// A long wheel against the usual one, alternating, medians of three.
void PlayingALongWheel(benchmark::State& state) {
    constexpr int kRounds = 3;
    Figures figures(state);
    for (auto _ : state) {
        std::vector<double> longWheel;
        std::vector<double> usualWheel;
        for (int round = 0; round < kRounds; ++round) {
            longWheel.push_back(SecondOfAWheel(kLongWheel));
            usualWheel.push_back(SecondOfAWheel(kUsualWheel));
        }
        const double longMedian = Quantile(longWheel, 0.5);
        const double usualMedian = Quantile(usualWheel, 0.5);
        figures.Show("10,000 segments", longMedian, "ms");
        figures.Show("8 segments", usualMedian, "ms");
        figures.Show("ratio", longMedian / usualMedian, "");
    }
}

BENCHMARK(PlayingALongWheel)->Iterations(1);

}  // namespace
}  // namespace bench

/*
 * Measures what the game costs on a board kept busy on purpose, with a bot moving the finger. One
 * benchmark times single frames by processor time and sets their median and worst against budgets;
 * the other plays ten minutes without pausing and compares game time with the clock. The server is
 * configured before the launch. Afterwards both check that enough links were made, since a bot
 * that stalled would leave an idle board and flattering figures.
 */
#include <chrono>

#include "bench/support/Figures.h"
#include "bench/support/Playing.h"
#include "game/save/GameArchive.h"
#include "platform/draw/DrawList.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"

namespace bench {
namespace {

using namespace platform;
using Lumo::GameArchive;
using sandbox::Script;

/// An Endless game with merges, refills, saves, fly-ins and both kinds of bubble at once, and no window over it.
class BusyBoard : public Playing {
public:
    BusyBoard() {
        Server().SetConfigValue("RewardConfig.countForChest", 3);
        Server().SetConfigValue("RewardConfig.popConfig.popGlobal.popProbability", 99);
        Server().SetConfigValue("RewardConfig.popConfig.popGlobal.rewardTypeProbability", Json::Array({1}));
        Network().Always("/game/event/*", Script::Refuse());
        LaunchToBoard();
    }

    // Half the links that the frames leave room for are enough. The divisions are between integers
    // and round down, so a run shorter than two links' worth of frames asks for none.
    static void RequirePlayOver(int frames) {
        if (GameArchive::LinkCount() < frames / kFramesPerLink / 2) throw std::runtime_error("the bot could not play");
    }
};

/// Stepping and listing the draws, through three uploads of the analytics queue.
void FrameOfTheBusiestBoard(benchmark::State& state) {
    constexpr int kWarmUpFrames = 600;
    BusyBoard board;
    DrawList list;
    const auto timeFrame = [&] {
        board.MoveFinger();
        const double serverBefore = board.ServerMilliseconds();
        const CpuTimer timer;
        board.Step();
        list.Clear();
        TheStage().Draw(list);
        // The server's share of the step is taken out again: 1.5 ms measured, 1.2 ms of it in the
        // server, counts as 0.3 ms.
        return timer.Milliseconds() - (board.ServerMilliseconds() - serverBefore);
    };
    // These times are dropped, which keeps first-time costs out of the worst frame below.
    for (int frame = 0; frame < kWarmUpFrames; ++frame) timeFrame();

    std::vector<double> frames;
    for (auto _ : state) frames.push_back(timeFrame());
    BusyBoard::RequirePlayOver(static_cast<int>(frames.size()));

    Figures figures(state);
    figures.AtMost("median", Quantile(frames, 0.5), "ms", 0.3);
    figures.Show("99 of 100", Quantile(frames, 0.99), "ms");
    figures.AtMost("worst, saves and uploads included", Quantile(frames, 1), "ms", 2);
    figures.Show("nodes", TheScene().NodeCount(), "");
}
// 10,800 frames, or three minutes at 60 a second.
BENCHMARK(FrameOfTheBusiestBoard)->Iterations(3 * 60 * 60);

/// Ten minutes on the same board, the bot and the sandbox included.
void HeadlessPlay(benchmark::State& state) {
    BusyBoard board;
    const auto start = std::chrono::steady_clock::now();
    const CpuTimer everyThread(CLOCK_PROCESS_CPUTIME_ID);
    for (auto _ : state) {
        board.MoveFinger();
        board.Step();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    BusyBoard::RequirePlayOver(static_cast<int>(state.iterations()));

    const double played = static_cast<double>(state.iterations()) * app::Driver::kFrame;
    Figures figures(state);
    // Ten minutes are 600 seconds of play, so the run may take 2 seconds by the clock: 600 / 2 =
    // 300.
    figures.AtLeast("against real time, by the clock", played / elapsed.count(), "times", 300);
    figures.Show("by the processor time of all threads", played * 1000 / everyThread.Milliseconds(), "times");
}
BENCHMARK(HeadlessPlay)->Iterations(10 * 60 * 60);

}  // namespace
}  // namespace bench

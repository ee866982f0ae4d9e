#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/drive/Bot.h"
#include "game/save/GameArchive.h"
#include "platform/draw/DrawList.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"
#include "support/TempFolder.h"

namespace app {
namespace {

using namespace platform;
using Lumo::GameArchive;
using sandbox::Script;

/// A link a second leaves each refill just the time to be saved, while the coins of the last are still flying.
constexpr int kFramesPerLink = 60;
constexpr int kLongestLink = 6;
constexpr int kWarmUpFrames = 600;
constexpr const char* kSignInEntrance = "5";
constexpr int kFrames = 6000;

Json WithoutGreetings() {
    const Json off = Json::Object({{"appReview", false}, {"novice", false}, {"threeDay", false}});
    return Json::Object({{"SDKConfigSetting", off}});
}

/// An Endless game with merges, refills, saves, fly-ins and both kinds of bubble at once, and no window over it.
class BusyBoard {
public:
    BusyBoard() {
        sandbox::GameServer& server = m_driver.Server();
        server.SetStrategyField("entrance", "force_hide", kSignInEntrance);
        server.SetConfigValue("RewardConfig.showNovice", false);
        server.SetConfigValue("RewardConfig.countForChest", 3);
        server.SetConfigValue("RewardConfig.popConfig.popGlobal.popProbability", 99);
        server.SetConfigValue("RewardConfig.popConfig.popGlobal.rewardTypeProbability", Json::Array({1}));
        server.SetConfigValue("RewardConfig.functionOpenConfig", nullptr);
        server.SetConfigValue("RewardConfig.sdkConfig", nullptr);
        m_driver.Network().Always("/game/event/*", Script::Refuse());
        // The sandbox would otherwise do its own work within the frames that are timed.
        m_driver.Network().Always("/zhanghu/jiaoyi",
                                  Script::Data(Json::Object({{"currency", "GOLD"}, {"total", 12480}})));
        m_driver.Network().Always("/stat", Script::Data(Json::Object()));

        m_driver.Launch();
        for (int frame = 0; frame < kWarmUpFrames; ++frame) TimeFrame();
    }

    /// In milliseconds; the bot's own thinking is left out.
    double TimeFrame() {
        MoveFinger();
        const auto start = std::chrono::steady_clock::now();
        m_driver.Step();
        m_list.Clear();
        TheStage().Draw(m_list);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

private:
    /// A dot a frame.
    void MoveFinger() {
        const std::size_t step = m_frame++ % kFramesPerLink;
        if (step == 0) m_path = m_bot.FindLink(kLongestLink);
        if (step == m_path.size()) {
            TheInput().Release();
        } else if (step == 0) {
            TheInput().Press(Bot::Aim(m_path[step]));
        } else if (step < m_path.size()) {
            TheInput().Move(Bot::Aim(m_path[step]));
        }
    }

    LogListener m_silence{[](LogLevel, std::string_view) {}, LogListener::Console::Silence};
    TempFolder m_data;
    Driver m_driver{{.dataDir = m_data.Path(), .settings = WithoutGreetings()}, 1'768'478'400'000};
    Bot m_bot{m_driver};
    Bot::Path m_path;
    DrawList m_list;
    int m_frame = 0;
};

/// The budget is 0.3 ms at the median and 2 ms at the worst.
void FrameOfTheBusiestBoard(benchmark::State& state) {
    BusyBoard board;
    const int linksBefore = GameArchive::LinkCount();
    std::vector<double> frames;
    for (auto _ : state) state.SetIterationTime(frames.emplace_back(board.TimeFrame()) / 1000);

    const int merges = GameArchive::LinkCount() - linksBefore;
    if (merges < kFrames / kFramesPerLink / 2) return state.SkipWithError("something kept the bot from playing");

    std::ranges::sort(frames);
    state.counters["medianMs"] = frames[frames.size() / 2];
    state.counters["p99Ms"] = frames[frames.size() * 99 / 100];
    state.counters["worstMs"] = frames.back();
    state.counters["merges"] = merges;
    state.counters["nodes"] = TheScene().NodeCount();
}
BENCHMARK(FrameOfTheBusiestBoard)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace app

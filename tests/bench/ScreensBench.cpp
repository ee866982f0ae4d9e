#include <functional>

#include "app/drive/Openers.h"
#include "bench/support/CountedHeap.h"
#include "bench/support/Desktop.h"
#include "bench/support/Figures.h"
#include "bench/support/Playing.h"
#include "core/tracking/UploadDataManager.h"
#include "frame/view/BaseView.h"
#include "game/config/SDKMgr.h"
#include "game/gun/GunSettleView.h"
#include "game/screens/LevelView.h"
#include "game/screens/SettingView.h"
#include "game/screens/TLPreview.h"
#include "game/start/ContinueView.h"
#include "game/viewkit/RewardCanvas.h"
#include "platform/input/Probe.h"
#include "platform/scene/Scene.h"
#include "platform/storage/DataFolder.h"
#include "platform/window/Window.h"

namespace bench {
namespace {

using namespace platform;
using SDKWrapper::RewardCanvas;
using Torvane::SDK::View::BaseView;

struct Screen {
    std::string name;
    std::function<void(app::Driver&)> open;
};

std::vector<Screen> AllScreens() {
    std::vector<Screen> screens{
        {"settings", [](auto&) { Lumo::SettingView::Show(); }},
        {"continue", [](auto&) { RewardCanvas::Instance().AddView<Lumo::ContinueView>(); }},
        {"level list", [](auto&) { Lumo::LevelView::Show(); }},
        {"level preview", [](auto&) { RewardCanvas::Instance().AddView<Lumo::TLPreview>(); }},
        {"level reward", [](auto&) { SDKWrapper::SDKMgr::ShowPassView(1, {}); }},
        {"gun reward", [](auto&) { SDKWrapper::GunSettleView::Show({}); }},
    };
    for (const std::string& group : app::GroupNames()) {
        screens.push_back({group, [group](app::Driver& driver) { driver.Open(group); }});
    }
    return screens;
}

/// A resting board with every entrance on, from which screens are opened. With a window, that shows the loading
/// screen as the game's own does.
class Lobby : public Playing {
public:
    explicit Lobby(Window* window = nullptr) {
        Server().SetConfigValue("RewardConfig.showFreeBubble", false);
        if (window) AfterEachFrame([window] { ShowLoading(*window); });
        LaunchToBoard();
        AfterEachFrame({});
        for (const auto& [name, view] : BaseView::OpenViews()) m_residents.push_back(name);
    }

    void CloseScreens() {
        BaseView::CloseAllBut(m_residents);
        for (const auto& view : std::vector(RewardCanvas::Instance().GetSubViews())) {
            if (view) view->Remove();
        }
        Heard();
        Step();
    }

private:
    static void ShowLoading(Window& window) {
        if (Probe::Find("LoadingView")) window.Show();
    }

    std::vector<std::string> m_residents;
};

/// The dearest frame of a screen's first second, in which it is asked for, built and pops up. That is all the work of
/// the game's thread, decoding pictures and handing them and the triangles to OpenGL included.
double TimeOpening(Lobby& lobby, Window& window, const Screen& screen) {
    constexpr int kFrames = 60;
    const int nodesBefore = TheScene().NodeCount();
    double dearest = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        const double serverBefore = lobby.ServerMilliseconds();
        const CpuTimer timer;
        if (frame == 0) screen.open(lobby);
        lobby.Step();
        window.Show();
        dearest = std::max(dearest, timer.Milliseconds() - (lobby.ServerMilliseconds() - serverBefore));
    }
    if (TheScene().NodeCount() <= nodesBefore) throw std::runtime_error(screen.name + " did not open");
    lobby.CloseScreens();
    return dearest;
}

/// In a run of its own, so that the screen finds nothing ready but what the board uses.
void OpeningAScreen(benchmark::State& state, const Screen& screen) {
    const Desktop desktop;
    Window window("Lumo");
    Figures figures(state);
    for (auto _ : state) {
        Lobby lobby(&window);
        window.Show();
        figures.AtMost("first", TimeOpening(lobby, window, screen), "ms", 16);
        figures.AtMost("again", TimeOpening(lobby, window, screen), "ms", 4);
    }
}

struct Holdings {
    double bytes = 0;
    int nodes = 0;
};

/// The bytes are those that ending the run gives back, which leaves out the sandbox's records of what it was sent.
Holdings HeldAfter(int openings, const Screen& screen) {
    constexpr double kOpenSeconds = 0.3;
    constexpr double kDrainSeconds = 120;
    Lobby lobby;
    Torvane::SDK::UploadDataManager::Inst().setTimerPeriod(1);
    lobby.Wait(60);  // The new period holds from the next upload.
    for (int i = 0; i < openings; ++i) {
        screen.open(lobby);
        lobby.Wait(kOpenSeconds);
        lobby.CloseScreens();
    }
    lobby.Wait(kDrainSeconds);
    TheFiles().Flush();

    const Holdings alive{static_cast<double>(LiveHeapBytes()), TheScene().NodeCount()};
    lobby.Kill();
    return {alive.bytes - static_cast<double>(LiveHeapBytes()), alive.nodes};
}

/// A run with 1,000 more openings against one without them. Anything kept of each would be a block of 32 bytes or more.
void GrowthOver1000Openings(benchmark::State& state, const Screen& screen) {
    constexpr int kWarmUp = 50;
    constexpr int kOpenings = 1000;
    Figures figures(state);
    for (auto _ : state) {
        const Holdings before = HeldAfter(kWarmUp, screen);
        const Holdings after = HeldAfter(kWarmUp + kOpenings, screen);
        figures.AtMost("for each opening", (after.bytes - before.bytes) / kOpenings, "bytes", 16);
        figures.AtMost("nodes", after.nodes - before.nodes, "", 0);
    }
}

/// A benchmark for each screen, such as OpeningAScreen/Scratch, so that a filter can pick one out.
const bool kRegistered = [] {
    for (const Screen& screen : AllScreens()) {
        benchmark::RegisterBenchmark(("OpeningAScreen/" + screen.name).c_str(), OpeningAScreen, screen)->Iterations(1);
    }
    for (const Screen& screen : AllScreens()) {
        benchmark::RegisterBenchmark(("GrowthOver1000Openings/" + screen.name).c_str(), GrowthOver1000Openings, screen)
            ->Iterations(1);
    }
    return true;
}();

}  // namespace
}  // namespace bench

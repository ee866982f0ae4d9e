#include "bench/support/Figures.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/log/NXDebug.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "sandbox/device/Device.h"
#include "sandbox/server/GameServer.h"
#include "sandbox/server/transport/DirectWebClient.h"
#include "support/TempFolder.h"

using namespace Torvane::SDK;

namespace {

void TrackOne() {
    AppsFlyerEventTracker::Track(eventGameTrack::foam_touchoff, {{"ad_need", 1}, {"result", "0"}});
}

/// What one event costs the frame while the queue is long. Nobody signs in, so nothing leaves it; the few iterations
/// keep it near its starting length.
void TrackingWith2000Queued(benchmark::State& state) {
    constexpr int kQueued = 2000;
    const TempFolder folder;
    sandbox::GameServer server({});
    platform::Environment environment;
    environment.contentDir = platform::Resources::FindContentDir();
    environment.dataDir = folder.Path();
    environment.wallClock = std::make_shared<platform::SystemWallClock>();
    environment.web = std::make_shared<sandbox::DirectWebClient>(server);
    sandbox::Device().Equip(environment);
    const platform::Runtime runtime(environment);
    NXDebug::SetEnableLog(false);

    for (int i = 0; i < kQueued; ++i) TrackOne();
    const bench::CpuTimer timer;
    for ([[maybe_unused]] auto iteration : state) TrackOne();
    bench::Figures(state).AtMost("one event", timer.Milliseconds() / state.iterations(), "ms", 1);
}
BENCHMARK(TrackingWith2000Queued)->Iterations(200);

}  // namespace

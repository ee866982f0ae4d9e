#include <benchmark/benchmark.h>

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
void TrackWithRecordsQueued(benchmark::State& state) {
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

    for (std::int64_t i = 0; i < state.range(0); ++i) TrackOne();
    for ([[maybe_unused]] auto iteration : state) TrackOne();
}
BENCHMARK(TrackWithRecordsQueued)->Arg(2000)->Iterations(200)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

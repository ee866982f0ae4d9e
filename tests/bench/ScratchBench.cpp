#include <cmath>

#include "bench/support/Figures.h"
#include "platform/draw/DrawList.h"
#include "platform/input/Input.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Templates.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Stage.h"
#include "platform/web/CurlWebClient.h"
#include "rewardgames/spin/scratch/EraseProgress.h"
#include "rewardgames/spin/scratch/ScratchTicket.h"
#include "support/TempFolder.h"

namespace Torvane::SDK {
namespace {

using namespace platform;

/// The game's own card under a pointer that circles at 100 pixels a frame, which is eight screen widths a second.
/// A frame is the stamping, the measuring and the update of the cover's picture.
void FrameOfFastScratching(benchmark::State& state) {
    constexpr float kRadius = 200;
    constexpr float kPixelsPerFrame = 100;
    const TempFolder data;
    Runtime runtime({.contentDir = Resources::FindContentDir(),
                     .dataDir = data.Path(),
                     .wallClock = std::make_shared<VirtualWallClock>(0),
                     .web = std::make_shared<CurlWebClient>()});
    ScratchTicket ticket(*TheTemplates().Instantiate("ScratchGameView/Prefab/Card"), false);
    ticket.Dress(Cover::Pool);
    ticket.MakePlayable();
    const Vec2 centre = Stage::ScreenRect(*ticket.Card->GetNode()).Centre();
    TheInput().Press(centre);

    DrawList list;
    float angle = 0;
    const auto frame = [&] {
        angle += kPixelsPerFrame / kRadius;
        TheInput().Move(centre + kRadius * Vec2(std::cos(angle), std::sin(angle)));
        ticket.Progress->ResetProgress();
        runtime.Step(1.0 / 60);
        list.Clear();
        TheStage().Draw(list);
    };
    frame();
    const bench::CpuTimer timer;
    for (auto _ : state) frame();

    bench::Figures figures(state);
    figures.AtMost("a frame, measuring included", timer.Milliseconds() / state.iterations(), "ms", 1);
    figures.Show("of the cover erased", 100 * ticket.Progress->GetProgress(), "%");
}
BENCHMARK(FrameOfFastScratching);

}  // namespace
}  // namespace Torvane::SDK

/*
 * Measures the scene code without the game: stepping and drawing a page of moving cards, laying
 * out a text that keeps changing, and turning a draw list into a screenshot. All three start from
 * a BusyScene, which builds the cards, sets their tweens going and runs one frame, so that the
 * draw list is filled before any timing begins.
 */
#include "bench/support/Figures.h"
#include "platform/draw/Screenshot.h"
#include "platform/graphics/Text.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Templates.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"
#include "platform/tween/Tweens.h"
#include "platform/web/CurlWebClient.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

constexpr double kFrame = 1.0 / 60;

/// Fifty cards of six nodes each, all in sight: sliced and plain pictures, a filled bar and a text with a shadow.
constexpr char kCards[] = R"(
<node stretch="all">
  <Canvas/>
  <repeat count="50">
    <image sprite="Kit/Card" size="140 120">
      <image sprite="Kit/Coin" size="48" pos="-36 24"/>
      <image sprite="Kit/Star" size="32" pos="36 24"/>
      <text style="buttonSmall" text="12.48K" size="120 32" pos="0 -12"/>
      <node size="120 16" pos="0 -40">
        <image sprite="Kit/BarGreen" stretch="all" fillAmount="0.6"/>
      </node>
    </image>
  </repeat>
</node>)";

/// The cards, each with a tween that never ends.
class BusyScene {
public:
    BusyScene() {
        constexpr int kColumns = 5;
        TheTemplates().Define("Cards", kCards);
        cards = TheTemplates().Instantiate("Cards");
        for (int i = 0; i < cards->ChildCount(); ++i) {
            Node* card = cards->Child(i);
            // The division is between integers, so card 7 lands in column 2, row 1, at (2 * 145 -
            // 290, 1 * 130 - 585) = (0, -455). Ten rows of five are centred on the origin.
            card->SetPosition(Vec2(i % kColumns, i / kColumns) * Vec2(145, 130) - Vec2(290, 585));
            const Tween tween = i % 2 == 0 ? MoveBy(card, {0, 10}, 0.5f) : ScaleTo(card, 1.1f, 0.5f);
            tween.Looped(kEndless, Loop::Yoyo);
        }
        Frame();
    }

    // The one list is cleared and refilled, so after a call it holds the latest frame.
    void Frame() {
        m_runtime.Step(kFrame);
        list.Clear();
        TheStage().Draw(list);
    }

    Node* cards = nullptr;
    DrawList list;

private:
    // Declared before the runtime, which is given its path. Members are destroyed in reverse
    // order, so the folder outlasts the runtime that uses it.
    TempFolder m_data;
    Runtime m_runtime{{.contentDir = Resources::FindContentDir(),
                       .dataDir = m_data.Path(),
                       .wallClock = std::make_shared<VirtualWallClock>(0),
                       .web = std::make_shared<CurlWebClient>()}};
};

void FrameOf300NodesAnd50Tweens(benchmark::State& state) {
    BusyScene scene;
    const Text* text = scene.cards->GetBelow<Text>();
    const int layoutsBefore = text->LayoutCount();
    const bench::CpuTimer timer;
    for (auto _ : state) scene.Frame();

    bench::Figures figures(state);
    figures.AtMost("stepping and listing the draws", timer.Milliseconds() / state.iterations(), "ms", 0.2);
    // The tweens move and scale the cards but leave their texts alone, so not one new layout is
    // allowed over the whole run.
    figures.AtMost("layouts of an unchanged text", text->LayoutCount() - layoutsBefore, "", 0);
    figures.Show("nodes", TheScene().NodeCount(), "");
}
BENCHMARK(FrameOf300NodesAnd50Tweens);

void ChangingAText(benchmark::State& state) {
    BusyScene scene;
    Text* text = scene.cards->GetBelow<Text>();
    int count = 0;
    for (auto _ : state) {
        // The rising count makes each string differ from the last, so a layout kept from the
        // previous round can't serve again.
        text->SetText("Balance " + std::to_string(++count));
        // Asked for directly, since no frame runs in this loop to call for it.
        benchmark::DoNotOptimize(&text->Layout());
    }
}
BENCHMARK(ChangingAText)->Unit(benchmark::kMicrosecond);

void TakingAScreenshot(benchmark::State& state) {
    const BusyScene scene;
    // Nothing is stepped here: each screenshot is made from the list that the constructor's frame
    // left behind.
    for (auto _ : state) benchmark::DoNotOptimize(Screenshot(scene.list));
}
BENCHMARK(TakingAScreenshot)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform

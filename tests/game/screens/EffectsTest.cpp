/*
 * Runs three timed screen effects on the simulated clock: the link gauge, the ready-go countdown
 * and the toast. Each test starts an effect, interrupts it with a second call, and checks what the
 * nodes show at chosen moments. The waits are therefore part of the expectations, and a change to
 * an effect's duration will move them.
 */
#include <gmock/gmock.h>

#include "app/Components.h"
#include "game/screens/NiceLink.h"
#include "game/screens/TLGameView.h"
#include "game/screens/ToastView.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/resources/Templates.h"
#include "support/RuntimeTest.h"

namespace {

using namespace platform;
using namespace Lumo;
using SDKWrapper::ToastView;

class ScreenEffectsTest : public RuntimeTest {
protected:
    // Templates create components by name, so these must be registered before the first template
    // is instantiated.
    ScreenEffectsTest() { app::RegisterComponents(TheTemplates()); }
};

auto Fills(float bottom, float side, float top) {
    return testing::Pointwise(testing::FloatNear(0.02f), std::vector{bottom, side, top});
}

TEST_F(ScreenEffectsTest, TheGaugeFillsSegmentBySegmentAndAFullOneDrainsTheWayItFilled) {
    Node* node = TheTemplates().Instantiate("Hud/NiceLink");
    const auto line = [&](const std::string& name) { return node->Find<Image>("m_leftLines/" + name); };
    // Waits carry on from the previous call's state, so the order of the checks below matters.
    const auto after = [&](float progress, double seconds) {
        node->Get<NiceLink>()->Progress(progress, kWhite);
        Wait(seconds);
        return std::vector{line("bottom")->FillAmount(), line("side")->FillAmount(), line("top")->FillAmount()};
    };

    // The gauge runs along the bottom, the side and the top. 0.09 is half the bottom, so the
    // bottom stands for 0.18; at 0.5 the other 0.32 is half the side, which stands for 0.64 and
    // leaves 0.18 for the top.
    EXPECT_THAT(after(0.5f, 0.25), Fills(1, 0, 0));
    EXPECT_THAT(after(0.5f, 0.5), Fills(1, 0.5f, 0));
    EXPECT_THAT(after(0.09f, 0.5), Fills(0.5f, 0, 0));
    // Progress above 1 counts as full.
    EXPECT_THAT(after(1.5f, 0.5), Fills(1, 1, 1));
    EXPECT_TRUE(node->Find("m_cover")->IsActive());
    // Draining begins at the bottom again, where filling began, so the side and the top are still
    // full.
    EXPECT_THAT(after(0, 1 / 6.0), Fills(0, 1, 1));

    // The next link begins while it is still draining.
    EXPECT_THAT(after(0.09f, 1), Fills(0.5f, 0, 0));
    // The interrupted drain must not leave its own origin behind, or the new link would fill from
    // the wrong end.
    EXPECT_EQ(line("bottom")->FillOrigin(), Side::Left);
}

TEST_F(ScreenEffectsTest, OnlyTheLatestReadyGoStartsItsGame) {
    Node* node = TheTemplates().Instantiate("Hud/TLGameView");
    node->SetActive(true);
    std::vector<int> started;
    for (const int game : {1, 2}) {
        node->Get<TLGameView>()->Init(
            6, [&, game] { started.push_back(game); }, true);
        // The countdown takes about 2 seconds. The second one begins at 1.9, just before the first
        // would end, so nothing has started at 3.8 and only the second game has by 3.95.
        Wait(1.9);
    }
    EXPECT_THAT(started, testing::IsEmpty());
    Wait(0.15);
    EXPECT_THAT(started, testing::ElementsAre(2));
    EXPECT_FALSE(node->Find("m_ready")->IsActive() || node->Find("m_go")->IsActive());
}

TEST_F(ScreenEffectsTest, ASecondToastTakesOverTheFirstOneAndItsSchedule) {
    Node* toast = Build(R"(<node><ToastView/><node name="toast" pos="0 -250"><text name="contentText"/></node></node>)")
                      ->Find("toast");
    ToastView::Show("first", false, 1);
    Wait(0.9);
    ToastView::Show("second", true, 5);
    EXPECT_EQ(toast->GetBelow<Text>()->GetText(), "second");
    // Taking over a toast that is still up changes its text but not its place, although this call
    // asks for the other position.
    EXPECT_EQ(toast->Position().y, -250);
    // It is now 1.4 seconds since the first toast. The second asked for 5 but ends on the first
    // one's schedule.
    Wait(0.5);
    EXPECT_FALSE(toast->IsActive());

    // With no toast up, the call's own position counts, so this one ends at the top.
    ToastView::Show("third", true, 1);
    Wait(0.5);
    EXPECT_EQ(toast->Position().y, 250);
}

}  // namespace

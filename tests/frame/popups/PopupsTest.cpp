/*
 * Opens the loading overlay, the rules and the toasts above a button that fills the screen, and
 * checks what they show and whether they stop the pointer. The controllers are registered first,
 * because the events and calls in the tests rely on them. Time is stepped by hand, so the waits
 * can sit just before and just after a limit.
 */
#include "frame/events/GameEventManager.h"
#include "frame/popups/GameLoadingController.h"
#include "frame/popups/GameToastController.h"
#include "frame/popups/RuleController.h"
#include "frame/view/Global.h"
#include "platform/graphics/Text.h"
#include "platform/input/Input.h"
#include "platform/input/Probe.h"
#include "support/RuntimeTest.h"

using namespace platform;
using namespace Torvane::SDK;

namespace {

class PopupsTest : public RuntimeTest {
protected:
    PopupsTest() {
        Global::RegistController<GameLoadingController>();
        Global::RegistController<GameToastController>();
        Global::RegistController<RuleController>();
    }

    // A pointer at the centre of the screen should hit the game's button. Any other result means
    // that something lies over it.
    bool GameIsBlocked() const { return TheInput().Raycast(kDesignSize / 2.f) != game; }
    static std::string TextOf(std::string_view path) { return Probe::Require(path).Get<Text>()->GetText(); }
    static void ShowLoading(const GameEventArgs& args) { GameEventManager::Dispatch(eventType::ShowLoading, args); }

    Node* game = Build(R"(<button stretch="all"/>)");
};

TEST_F(PopupsTest, TheRulesNameTheLimitAndCloseOnATapAnywhere) {
    Global::GetController<RuleController>().Show(5);
    EXPECT_THAT(TextOf("RuleView/bg/content"),
                testing::EndsWith("rewards.\n\n3.You can participate in this activity up to 5 times a day."));
    EXPECT_TRUE(GameIsBlocked());
    Tap("RuleView/mask");
    EXPECT_FALSE(GameIsBlocked());
}

TEST_F(PopupsTest, TheOverlayBlocksFromHalfASecondUntilItsTimeIsUp) {
    ShowLoading({true});
    Wait(0.4);
    EXPECT_FALSE(GameIsBlocked());
    // The waits add up to 0.6 seconds here, then to 9.9 and 10.1, on either side of the ten
    // seconds that apply when no time is given.
    Wait(0.2);
    EXPECT_TRUE(GameIsBlocked());
    EXPECT_EQ(TextOf("Root/Text"), "Loading...[9]");
    Wait(9.3);
    EXPECT_TRUE(GameIsBlocked());
    Wait(0.2);
    EXPECT_FALSE(GameIsBlocked());
}

TEST_F(PopupsTest, EachShowStartsTheOverlaysDelayAndCountdownAgain) {
    ShowLoading({false});
    ShowLoading({true, 3});
    Wait(0.4);
    ShowLoading({false});
    // The three shows span 1.2 seconds, far more than the half-second delay, yet nothing blocks
    // because each one starts the delay again.
    for (int i = 0; i < 3; ++i) {
        ShowLoading({true, 3});
        Wait(0.4);
        EXPECT_FALSE(GameIsBlocked());
    }
    // This is 2.9 seconds after the last show, so its three seconds are not over. Counted from an
    // earlier show they would be.
    Wait(2.5);
    EXPECT_TRUE(GameIsBlocked());
    ShowLoading({false});
    EXPECT_FALSE(GameIsBlocked());
}

TEST_F(PopupsTest, ToastsLetThePointerThroughAndTheLowerOneEndsBoth) {
    // No toast position has the value 3, so no view appears.
    GameToastView::Show("nowhere", 1, 3);
    EXPECT_FALSE(Probe::Find("GameToastView"));

    GameToastView::Show("middle", 5, GameToastView::kMiddle);
    GameToastView::Show("lower", 1, GameToastView::kLowerMiddle);
    Wait(0.9);
    EXPECT_EQ(TextOf("middleTip/text"), "middle");
    EXPECT_FALSE(GameIsBlocked());
    Wait(0.2);
    EXPECT_FALSE(Probe::Find("middleTip"));
    EXPECT_FALSE(Probe::Find("middleDownTip"));
}

TEST_F(PopupsTest, OnlyAWideLowerTipIsBrokenBeforeItsFirstComma) {
    const std::string half(30, 'w');
    // The first text has 63 characters and a comma, so it becomes two lines and doubles the height
    // to 80. Sixty characters without a comma stay on one line.
    const std::tuple<std::string, std::string, float> cases[] = {
        {half + ",a," + half, half + "\n,a," + half, 80},
        {half + half, half + half, 40},
        {"short,too", "short,too", 40},
    };
    for (const auto& [content, shown, height] : cases) {
        GameToastView::Show(content, 1, GameToastView::kLowerMiddle);
        EXPECT_EQ(TextOf("middleDownTip/text"), shown);
        EXPECT_EQ(Probe::Require("middleDownTip").Size().y, height);
        EXPECT_LE(Probe::Require("middleDownTip").Size().x, kDesignSize.x);
    }
}

}  // namespace

/*
 * Walks the reward chest through its entrances, from opening and an optional video to the claim,
 * and checks the caller's callbacks, tracked events, server requests and balance. Conditions are
 * set on the shared chest object and Start then begins a session with them, so countdowns, limits
 * and the need for a video are chosen first. Heard is emptied by reading it, so an expectation
 * covers what was called since the previous reading. Scenarios common to the four entrances run as
 * parameterised tests; those about one entrance, or about two in conflict, stand alone.
 */
#include "support/ChestTest.h"

#include "core/ads/AdAdapter.h"
#include "frame/view/Global.h"
#include "rewardgames/chest/box/BoxGameController.h"
#include "support/GameRoutes.h"

using namespace Torvane::SDK;
using namespace testing;
using sandbox::AdMode;
using sandbox::Script;

namespace {

constexpr char kNoThanks[] = "BoxGameView/Root/btn_close";

class ChestJourney : public ChestTest {};

TEST_F(ChestJourney, AFreeChestSettlesOnceHoweverOftenItIsTapped) {
    Start();
    // Shared ownership keeps the list alive for the callback, which is handed to a global
    // controller and not to an object of this test.
    const auto completed = std::make_shared<std::vector<std::string>>();
    Global::GetController<BoxGameController>().RegisterActivityComplete(
        [completed](const std::string& code) { completed->push_back(code); });
    const double before = Cash();

    Open("Pass", {"Level 5"});
    Wait(3.5);
    EXPECT_EQ(TextOf("BoxGameView/title"), "Level 5");
    EXPECT_FALSE(IsShown(kNoThanks));
    EXPECT_TRUE(AdAdapter::bannerPlaying());
    Tap("btn_free");
    // The second tap comes while the first is being handled; the single adclick event and the
    // single completion below show that it had no effect.
    Tap("boxroot/box");
    WaitFor("BoxSettleView");
    EXPECT_FALSE(IsShown("BoxGameView"));
    // Completion is reported when the prize is claimed, not when it is shown.
    EXPECT_THAT(*completed, IsEmpty());

    TapWhenReady("btn_claim");
    EXPECT_THAT(*completed, ElementsAre("plumplum__pass"));
    EXPECT_DOUBLE_EQ(Cash(), before + 0.42);
    EXPECT_EQ(Videos(), 0);
    EXPECT_FALSE(AdAdapter::bannerPlaying());
    // The list is exact and ordered, so an event that is sent twice, missing or spelled
    // differently fails the test.
    EXPECT_THAT(Events("pass_"),
                ElementsAre("pass_palyableui_uidisplay ad_need=0", "pass_touchoff result=1",
                            "pass_palyableui_adclick ad_need=0", "pass_palyableui_complete ad_need=0 result=1",
                            "pass_settleui_uidisplay ad_need=0", "pass_settleui_uiclose"));
}

TEST_F(ChestJourney, ALockedChestGivesItsButtonsBackWhenTheVideoDoesNotPay) {
    chest->block.needsVideo = true;
    Start();
    Open("PopGame");
    // A video that ends early gives the buttons back without a completion event, whereas a failing
    // one also tracks result=0 with a reason. Neither leads to a settling request.
    GetDevice().SetAdMode(AdMode::Early);
    TapWhenReady("btn_unlock");
    WaitFor("btn_unlock");
    EXPECT_TRUE(IsShown(kNoThanks));
    EXPECT_THAT(Events("complex_palyableui_complete"), IsEmpty());

    GetDevice().SetAdMode(AdMode::Fail);
    TapWhenReady("boxroot/box");
    WaitFor("btn_unlock");
    EXPECT_THAT(Events("complex_palyableui_complete"), ElementsAre(HasSubstr("ad_need=1 result=0 reason=")));
    EXPECT_THAT(Network().Sent(kEnd), IsEmpty());
}

TEST_F(ChestJourney, AFailedSettleCanBeRetriedWithoutASecondVideoOrLeft) {
    chest->block.needsVideo = true;
    Start();
    // Both settling requests are refused, each after three seconds. The slow reply leaves time to
    // see that there is no button for declining while a settlement is pending.
    Network().Next(kEnd, Script::Refuse(7, "busy").After(3), 2);
    Open("PopGame");
    TapWhenReady("btn_unlock");
    Wait(3.5);
    EXPECT_FALSE(IsShown(kNoThanks));
    WaitFor(kNoThanks);
    EXPECT_THAT(Events("complex_palyableui_complete"), ElementsAre(EndsWith("ad_need=1 result=0 reason=busy")));

    // The video has been watched already, so tapping the box goes straight to the second request:
    // one video, two requests.
    TapWhenReady("boxroot/box");
    TapWhenReady(kNoThanks);
    EXPECT_EQ(Videos(), 1);
    EXPECT_THAT(Network().Sent(kEnd), SizeIs(2));
    // OnSettleCompleted is heard for each attempt, even though both were refused.
    EXPECT_THAT(Heard(),
                ElementsAre("OnOpen", "OnShow", "OnSettleCompleted", "OnSettleCompleted", "OnDestroy UserClose"));
}

TEST_F(ChestJourney, ADeclinedBubbleComesBackAndItsSecondDeclineBringsAnInterstitial) {
    chest->block.needsVideo = true;
    // The first interstitial needs two declines, hence 0 after the first round of the loop and 1
    // after the second.
    chest->block.pacing = {.declinesBeforeFirst = 2};
    Start();
    Open("BubbleGame", {"1", "2"});
    EXPECT_TRUE(IsShown("PanelBubbleGuide"));
    for (int interstitials : {0, 1}) {
        TapWhenReady("btn_bubble");
        // The decline button comes late: it is absent after 2.8 seconds and has to be ready within
        // the next one.
        Wait(2.8);
        EXPECT_FALSE(IsShown(kNoThanks) || IsShown("btn_bubble"));
        TapWhenReady(kNoThanks, 1);
        Wait(1.5);
        EXPECT_EQ(Interstitials(), interstitials);
    }
    // The returning bubble brings no second OnShow, while each opened chest adds its own OnOpen
    // and OnDestroy.
    EXPECT_THAT(Heard(),
                ElementsAre("OnShow", "OnOpen", "OnDestroy UserClose", "OnOpen", "OnDestroy UserClose", "OnInsFinish"));

    Start();
    Open("BubbleGame");
    EXPECT_TRUE(IsShown("btn_bubble"));
    EXPECT_FALSE(IsShown("PanelBubbleGuide"));
}

TEST_F(ChestJourney, AnEntranceRemovesOnlyItsOwnChestEvenWhileThatIsBeingSettled) {
    Start();
    // With nothing open there is nothing to remove, and the call must not affect the Open that
    // follows.
    TvSDK::Pass::Remove();
    Open("Pass");
    TvSDK::Pass::Remove();
    EXPECT_FALSE(IsShown("BoxGameView"));

    // The reply is held until Release, so both removals fall into the settlement. When it arrives
    // the chest is gone, and it must bring up neither the prize view nor another callback.
    Network().Next(kEnd, Script::Real().Held());
    Open("PopGame");
    TapWhenReady("btn_free");
    TvSDK::Pass::Remove();
    EXPECT_TRUE(IsShown("BoxGameView"));
    Heard();
    TvSDK::PopGame::Remove();
    Network().Release();
    Wait(3);
    EXPECT_THAT(Heard(), ElementsAre("OnDestroy DeveloperClose"));
    EXPECT_FALSE(IsShown("BoxGameView") || IsShown("BoxSettleView") || AdAdapter::bannerPlaying());
}

TEST_F(ChestJourney, OnlyTheFirstBubbleIsGuidedAndAMovedOneIsTappedWhereItWasPut) {
    Start();
    Open("BubbleGame");
    WaitFor("PanelBubbleGuide/quan");

    // The second session remembers that the guide has been seen.
    Start();
    Open("BubbleGame");
    EXPECT_FALSE(IsShown("PanelBubbleGuide"));
    TvSDK::BubbleGame::SetPosition({600, 300});
    // Gives the new position a frame to take effect. The press then goes to bare coordinates and
    // not to a node, which shows that the touch area moved as well.
    Step();
    Press({600, 300});
    Release();
    WaitFor("BoxGameView", 1);
}

TEST_F(ChestJourney, AGiftThatIsNotCaughtFliesOff) {
    chest->prize = sandbox::Reward::Coins(100);
    Start();
    // The flight lasts two seconds, so the gift is there at 1.9 and gone by 2.1. No OnOpen is
    // heard, because it was never tapped.
    TvSDK::FloatGame::SetMoveTime(2);
    TvSDK::FloatGame::SetMovePath({{1, 1}});
    Open("FloatGame");
    Wait(1.9);
    EXPECT_TRUE(IsShown("FloatBox/left"));
    EXPECT_FALSE(IsShown("FloatBox/bubble"));
    WaitUntilGone("FloatGameView", 0.2);
    EXPECT_THAT(Heard(), ElementsAre("OnShow", "OnDestroy Unknown"));
}

struct Entrance {
    const char* group;
    const char* code;
    // A std::string, unlike group and code, because the expectations append to it with +, which
    // does not work on two character pointers.
    std::string touchOff;
    /// What the player taps on the way to the result.
    std::vector<const char*> taps;
};

// Google Test finds this function through argument-dependent lookup, so it has to stay in
// Entrance's namespace. Failures then name the group.
void PrintTo(const Entrance& entrance, std::ostream* out) {
    *out << entrance.group;
}

class ChestEntranceJourney : public ChestTest, public WithParamInterface<Entrance> {
protected:
    // Empties both logs first, so the attempt itself has to produce exactly one failure callback
    // and one tracked line.
    void ExpectRefusal(const std::string& result, const std::string& reason) {
        Heard();
        events->Take();
        Open(GetParam().group);
        EXPECT_THAT(Heard(), ElementsAre("OnFailed " + result));
        EXPECT_THAT(Events(GetParam().touchOff), ElementsAre(GetParam().touchOff + " result=0 reason=" + reason));
    }

    void ExpectToOpen() {
        Open(GetParam().group);
        // Contains and not an exact list, since an entrance such as PopGame reports OnOpen at once
        // as well.
        EXPECT_THAT(Heard(), Contains("OnShow"));
        EXPECT_THAT(Events(GetParam().touchOff), ElementsAre(GetParam().touchOff + " result=1"));
    }

    void PlayAndClaim() {
        TvSDK::FloatGame::SetMovePath({{0, 0}});
        ExpectToOpen();
        for (const char* path : GetParam().taps) TapWhenReady(path);
        TapWhenReady("btn_claim");
    }
};

TEST_P(ChestEntranceJourney, KeepsToItsCountdownsAndItsDailyLimit) {
    chest->block.beginCountdown = 20;
    chest->block.playCountdown = 2;
    chest->mostPerDay = 2;
    Start();
    ExpectRefusal("TimeNotEnough", "等待时间未到");
    WaitUntil([] { return platform::TheClock().Time() > 20.1; });
    PlayAndClaim();

    Wait(1.8);
    // Refused at 1.8 of 2 seconds and open 0.3 later: a refused attempt does not restart the
    // countdown.
    ExpectRefusal("TimeNotEnough", "等待时间未到");
    Wait(0.3);
    PlayAndClaim();
    // Waits until the countdown is over too, so that only the daily limit of two is left as a
    // reason.
    Wait(2.1);
    ExpectRefusal("MaxLimit", "达到最大次数");
}

TEST_P(ChestEntranceJourney, BeginsAgainAfterAFailedBeginAndDoesNotOpenTwice) {
    // Only this entrance's begin is refused during Start. Once the scripts are cleared, the failed
    // opening sets off a new begin, and half a second later the chest can open.
    Network().Always(kBegin, Script::Refuse().ForGame(GetParam().code));
    Start();
    Network().ClearScripts();
    ExpectRefusal("NetError", "网络错误");
    Wait(0.5);
    ExpectToOpen();
    ExpectRefusal("UIAbstacle", "界面冲突");
}

// The rows differ in the taps that lead to the common claim button: a free bubble goes straight to
// the prize, while a gift has to be caught before its chest is opened.
INSTANTIATE_TEST_SUITE_P(
    Entrances, ChestEntranceJourney,
    Values(Entrance{"FloatGame", "plumplum__floatinggift", "hover_touchoff", {"FloatBox/FloatBox", "btn_free"}},
           Entrance{"BubbleGame", "plumplum", "foam_touchoff", {"btn_bubble"}},
           Entrance{"Pass", "plumplum__pass", "pass_touchoff", {"btn_free"}},
           Entrance{"PopGame", "plumplum__autogame", "complex_touchoff", {"btn_free"}}));

TEST_F(ChestJourney, AConflictCostsTheLevelPassItsCountdownButNotTheAutomaticChest) {
    chest->block.beginCountdown = 2;
    Start();
    Open("BubbleGame");
    Wait(2.1);
    TapWhenReady("btn_bubble");
    WaitFor("BoxSettleView");
    Wait(0.5);
    Heard();
    // Both countdowns are over by now, so the first two attempts meet the conflict. For Pass that
    // starts a new countdown of 2 seconds, which refuses its second attempt; PopGame keeps its
    // expired one and meets the conflict again.
    for (const char* group : {"Pass", "PopGame", "Pass", "PopGame"}) Open(group);
    EXPECT_THAT(Heard(), ElementsAre("OnFailed UIAbstacle", "OnFailed UIAbstacle", "OnFailed TimeNotEnough",
                                     "OnFailed UIAbstacle"));
}

}  // namespace

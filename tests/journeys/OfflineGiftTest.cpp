/*
 * Plays through the gift a player gets for time spent away. The fixture turns the feature on and
 * puts one chest on the fake server with a countdown of 600 s, and each test then leaves for a
 * while and checks what the return brings. A test changes the chest before Start or launch, uses
 * ReturnAfter for one absence, and takes the gift to the balance with a tap and Claim.
 */
#include "frame/view/Global.h"
#include "rewardgames/chest/offline/OfflineGameController.h"
#include "support/DispatcherTest.h"

using namespace Torvane::SDK;
using namespace testing;

namespace {

constexpr int kLongEnough = 600;

class OfflineGiftJourney : public DispatcherTest {
protected:
    OfflineGiftJourney() {
        SetSetting("SDKConfigSetting", "offlineGame", true);
        Server().SetGame("plumplum__offlinegift", gift);
        gift->block.playCountdown = kLongEnough;
    }

    /// The touch-off events of the return.
    std::vector<std::string> ReturnAfter(double seconds) {
        // Drops earlier events, so the result holds those of this return alone.
        events->Take();
        Pause();
        Skip(seconds);
        Resume();
        Step();
        return Events("offline_touchoff");
    }

    std::shared_ptr<FixedChest> gift = std::make_shared<FixedChest>();
};

TEST_F(OfflineGiftJourney, ComesAfterTimeAwayUntilTheDaysGiftsAreTaken) {
    gift->mostPerDay = 1;
    Start();
    const auto completed = std::make_shared<int>(0);
    Global::GetController<OfflineGameController>().RegistCompleteBack([completed] { ++*completed; });
    const double before = Cash();

    // Short pauses do not add up.
    for (int pause = 0; pause < 2; ++pause) {
        // Two absences of 599 s make 1198 s, yet both are refused: each is measured by itself
        // against the 600.
        EXPECT_THAT(ReturnAfter(kLongEnough - 1), ElementsAre("offline_touchoff result=0 reason=时间未到"));
    }
    EXPECT_THAT(ReturnAfter(kLongEnough), ElementsAre("offline_touchoff result=1"));
    // The gift from the return before is still open, so long enough an absence brings no second
    // one.
    EXPECT_THAT(ReturnAfter(kLongEnough), ElementsAre("offline_touchoff result=0 reason=界面冲突"));

    TapWhenReady("OfflineGameView/BoxBtn/BtnBox_1");
    WaitFor("BoxSettleView");
    EXPECT_EQ(*completed, 0);
    Claim();
    EXPECT_EQ(*completed, 1);
    EXPECT_NEAR(Cash(), before + 0.42, 1e-6);
    EXPECT_FALSE(BannerIsUp());
    // The prefix fits touch-offs too, but ReturnAfter has already read those out of the record.
    EXPECT_THAT(Events("offline_"),
                ElementsAre("offline_palyableui_adclick ad_need=0", "offline_palyableui_complete ad_need=0 result=1",
                            "offline_settleui_uidisplay ad_need=0", "offline_settleui_uiclose"));
    EXPECT_THAT(ReturnAfter(kLongEnough), ElementsAre("offline_touchoff result=0 reason=达到最大次数"));
}

TEST_F(OfflineGiftJourney, ALongAdIsNoTimeAway) {
    gift->block.needsVideo = true;
    gift->block.pacing = {.declinesBeforeFirst = 1};
    Start();
    ReturnAfter(kLongEnough);
    const auto sitThroughAd = [this] {
        Wait(0.5);
        Skip(kLongEnough);
        Wait(1.5);
    };

    TapWhenReady("OfflineGameView/closebtn");
    sitThroughAd();
    EXPECT_EQ(Interstitials(), 1);
    // No touch-off stands beside the click, so the 600 s behind the interstitial did not count as
    // an absence.
    EXPECT_THAT(Events("offline_"), ElementsAre("offline_palyableui_nothanksclick ad_need=1"));

    // The declined gift is still to be had.
    ReturnAfter(kLongEnough);
    TapWhenReady("BtnBox_0");
    sitThroughAd();
    Claim();
    EXPECT_EQ(Videos(), 1);
    EXPECT_THAT(Events("offline_touchoff"), IsEmpty());
}

TEST_F(OfflineGiftJourney, GreetsAPlayerWhoQuitLongAgo) {
    LaunchToBoard();
    EXPECT_FALSE(IsShown("OfflineGameView"));
    const double before = Cash();
    Quit();
    // The time passes between two launches, with no resume to measure it.
    Skip(kLongEnough);
    LaunchToBoard();
    TapWhenReady("OfflineGameView/BoxBtn/BtnBox_2");
    Claim();
    EXPECT_NEAR(Cash(), before + 0.42, 1e-6);
}

}  // namespace

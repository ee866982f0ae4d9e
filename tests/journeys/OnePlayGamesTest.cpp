/*
 * Runs three journeys over two games that are played once, with an OnePlayGame row supplying what
 * differs between them, and a fourth for the pick-one game alone. OpenGame narrows the round to
 * the row's group, so that opening "Multiple" shows that game. Server answers and ad modes are set
 * before the tap that meets them, and the outcome is read from events, host callbacks and the
 * balance.
 */
#include "support/DispatcherTest.h"
#include "support/GameRoutes.h"

using namespace Torvane::SDK;
using namespace testing;
using sandbox::AdMode;
using sandbox::Script;

namespace {

constexpr platform::Vec2 kMiddleChestAndCard{375, 500};

struct OnePlayGame {
    std::string group;
    std::string view;
    /// What the player taps, and where the video mark is.
    std::string control;
    // The reason reported when the video fails. Left blank, the substring check accepts whatever
    // reason follows.
    std::string videoFailure;
    // The reason reported when the server refuses the settlement with "busy": one game passes that
    // word on, the other puts its own text there.
    std::string endFailure;
};

// Also names the test instances, through PrintToStringParamName, so a group must be unique and
// made of characters allowed in a test name.
void PrintTo(const OnePlayGame& game, std::ostream* out) {
    *out << game.group;
}

class OnePlayJourney : public DispatcherTest, public WithParamInterface<OnePlayGame> {
protected:
    void OpenGame() {
        SetRound({"plumplum__" + game.group});
        Start();
        Open("Multiple");
        Wait(0.2);
    }

    // For the group "card", "palyableui_no" becomes "multiple_card_palyableui_no".
    std::string Event(const std::string& rest) const { return "multiple_" + game.group + "_" + rest; }

    // Must stay declared before noThanks, whose initializer reads it.
    const OnePlayGame& game = GetParam();
    const std::string noThanks = game.view + "/NothanksBtn";
};

TEST_P(OnePlayJourney, AFreePlaySettlesOnceAndCanBeDoubled) {
    chest->block.doubled = 1;
    OpenGame();
    const double before = Cash();
    EXPECT_FALSE(IsShown(game.control + "/video"));
    EXPECT_TRUE(BannerIsUp());

    // Held back for 3.5 s, so the check after the 3.2 s wait falls while the play is still
    // unsettled.
    Network().Next(kEnd, Script::Real().After(3.5));
    Tap(game.control);
    // A second touch during the play; the single click and single completion listed below show
    // that it starts nothing.
    Press(kMiddleChestAndCard);
    Release();
    Wait(3.2);
    EXPECT_FALSE(IsShown(noThanks));
    WaitFor("BoxSettleView");
    EXPECT_FALSE(IsShown(game.view));
    EXPECT_EQ(Videos(), 0);
    EXPECT_THAT(Events(Event("")),
                ElementsAre(Event("palyableui_uidisplay ad_need=0"), Event("palyableui_adclick ad_need=0"),
                            Event("palyableui_complete ad_need=0 result=1"), Event("settleui_uidisplay ad_need=0")));

    TapWhenReady("btn_double");
    WaitUntilGone("BoxSettleView");
    // Doubling pays 0.42 twice over, and just once.
    EXPECT_NEAR(Cash(), before + 0.84, 1e-6);
    EXPECT_THAT(GetDevice().PlacementsShown(), Contains("multiple_" + game.group + "_double"));
    EXPECT_THAT(Heard(), ElementsAre("OnShow", "OnSettleCompleted", "OnDoubleCompleted", "OnDestroy SettleComplete"));
    EXPECT_FALSE(BannerIsUp());
}

TEST_P(OnePlayJourney, EveryFailureGivesTheButtonsBackAndOneVideoIsEnough) {
    chest->block.needsVideo = true;
    OpenGame();
    const double before = Cash();
    EXPECT_TRUE(IsShown(game.control + "/video"));
    const auto failures = [this](AdMode mode) {
        GetDevice().SetAdMode(mode);
        TapWhenReady(game.control);
        WaitFor(noThanks);
        return Events(Event("palyableui_complete"));
    };

    // Leaving the video early reports no completion at all, whereas a video that fails reports one
    // with result 0.
    EXPECT_THAT(failures(AdMode::Early), IsEmpty());
    EXPECT_THAT(failures(AdMode::Fail), ElementsAre(HasSubstr("ad_need=1 result=0 reason=" + game.videoFailure)));
    EXPECT_THAT(Network().Sent(kEnd), IsEmpty());
    Network().Next(kEnd, Script::Refuse(7, "busy"));
    EXPECT_THAT(failures(AdMode::Reward), ElementsAre(EndsWith("ad_need=1 result=0 reason=" + game.endFailure)));

    // The last video was watched to its reward and then the settlement was refused, so the next
    // tap must settle without showing another.
    const int watched = Videos();
    TapWhenReady(game.control);
    Claim();
    EXPECT_EQ(Videos(), watched);
    EXPECT_NEAR(Cash(), before + 0.42, 1e-6);
}

TEST_P(OnePlayJourney, CanBeDeclinedOrRemoved) {
    OpenGame();
    Wait(2.5);
    EXPECT_FALSE(IsShown(noThanks));
    TapWhenReady(noThanks, 1);
    EXPECT_FALSE(IsShown(game.view));
    EXPECT_FALSE(BannerIsUp());
    EXPECT_THAT(Heard(), ElementsAre("OnShow", "OnDestroy UserClose"));
    EXPECT_THAT(Events(Event("palyableui_no")), ElementsAre(Event("palyableui_nothanksclick ad_need=0")));
    EXPECT_THAT(Network().Sent(kEnd), IsEmpty());

    // A prize that is on its way still reaches the balance.
    Wait(0.2);
    // OpenGame would call Start a second time, so the game is opened directly.
    Open("Multiple");
    const double before = Cash();
    TapWhenReady(game.control);
    TvSDK::Multiple::Remove();
    Wait(3);
    EXPECT_FALSE(IsShown(game.view) || IsShown("BoxSettleView") || BannerIsUp());
    EXPECT_THAT(Heard(), ElementsAre("OnShow", "OnDestroy DeveloperClose"));
    EXPECT_NEAR(LoginUserInfo::GetStoredAccount(eCurrency::USD), before + 0.42, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(, OnePlayJourney,
                         Values(OnePlayGame{"pickone", "PickOneGameView", "BtnBox_2", "广告加载失败", "busy"},
                                OnePlayGame{"card", "CardGameView", "OpenBtn", "", "网络错误"}),
                         PrintToStringParamName());

using PickOneJourney = DispatcherTest;

TEST_F(PickOneJourney, OnlyThePickedChestCanBeTriedAgainAndItsRevealNeedsNoReward) {
    SetRound({"plumplum__pickone"});
    Start();
    Network().Next(kEnd, Script::Drop());
    // Answers are used in the order queued: the first settlement is dropped, the second succeeds
    // with no rewards.
    Network().Next(kEnd, Script::Set({{"data.adv.rewards", platform::Json::Array()}}));
    Open("Multiple");
    TapWhenReady("BtnBox_0");
    WaitFor("NothanksBtn");
    Tap("BtnBox_1");
    Wait(0.2);
    // Still the one request from the first chest, so the tap on the other chest sent nothing.
    EXPECT_THAT(Network().Sent(kEnd), SizeIs(1));

    Tap("BtnBox_0");
    Wait(2.2);
    EXPECT_TRUE(IsShown("BoxRoot/win"));
    EXPECT_FALSE(IsShown("BtnBox_1"));
    WaitFor("BoxSettleView", 0.4);
}

}  // namespace

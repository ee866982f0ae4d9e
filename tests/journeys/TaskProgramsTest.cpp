/*
 * Drives the app through its novice task program and its three-day gift program, from the first
 * offer to the payout and the state left behind. The fixtures share the player's gestures: opening
 * games, claiming results, filling in an account, and killing the app with time passing before the
 * next start. Checks draw on the screen, on the app's stored state and on the server's ledger.
 * Order matters: a scripted answer is queued before the tap that sends its request, and restarts
 * fall between steps to show what is remembered.
 */
#include "cashout/tasks/gift/MDGModel.h"
#include "frame/view/BaseView.h"
#include "platform/input/Probe.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Prefs.h"
#include "support/CashOutTest.h"
#include "support/GameRoutes.h"

namespace {

using namespace platform;
using namespace Torvane::SDK;
using sandbox::Script;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr double kHour = 3600;
constexpr char kGrading[] = "grading__3DayCountdown";

class TaskProgramJourney : public CashOutTest {
protected:
    /// The app is killed, and started again that much later.
    void ComeBackAfter(double seconds) {
        // The kill comes before the skip so that the time passes while nothing is running; the
        // other way round, the living app would see its own timers expire.
        Kill();
        Skip(seconds);
        LaunchToBoard();
    }

    void PlaySpinner(const std::string& button, int times) {
        TapWhenReady(button + "/mOpenBtn");
        Spin(times);
    }

    /// On the open wheel or slot machine.
    void Spin(int times) {
        for (int play = 0; play < times; ++play) {
            TapWhenReady("Root/btnspin");
            // Kept for comparison: when no dialog appears, a change in this text is the only sign
            // that the play is over.
            const std::string playsLeft = TextOf("Root/tipleft");
            // A losing spin has no result dialog.
            WaitUntil([&] { return IsShown("BoxSettleView") || TextOf("Root/tipleft") != playsLeft; });
            if (IsShown("BoxSettleView")) ClaimResult();
        }
    }

    void ScratchACard() {
        TapWhenReady("m_scratcherEntrance/mOpenBtn");
        WaitFor("ScratchGameView");
        Wait(0.6);
        // The strokes are laid out from the cover's own rectangle: on one 400 high starting at y =
        // 0 they run at 60, 160, 260 and 360.
        const Rect cover = Stage::ScreenRect(Probe::Require("cover"));
        for (float y = cover.min.y + 60; y < cover.max.y; y += 100) {
            Press({cover.min.x + 10, y});
            Move({cover.max.x - 10, y});
            Release();
        }
        ClaimResult();
    }

    void ClaimResult() {
        WaitUntil([] { return IsShown("btn_claim") || IsShown("btn_close2"); });
        TapWhenReady(IsShown("btn_claim") ? "btn_claim" : "btn_close2");
        Wait(1.1);
    }

    void LeaveGame() { TapWhenReady("btnclose"); }

    /// The button of the row with that title.
    void TapTask(const std::string& title) {
        Wait(0.6);
        const Texts titles = TextsOf("TaskName");
        // The title's position picks the button at the same position, so both lists must run in
        // the same order. An unknown title gives the number of rows, one past the last button.
        TapCard("Image/Button", std::ranges::find(titles, title) - titles.begin());
    }

    void WithdrawThePrize() {
        TapWhenReady("oriItem");
        Wait(0.6);
        TypeAccount(kAccount);
        Tap("withdrawBtn");
    }

    double Cash() { return Server().Balance(sandbox::Currency::Cash); }
};

class FirstLaunchJourney : public GameTest {
protected:
    FirstLaunchJourney() : GameTest(Rewards::AsShipped) {}

    static std::vector<std::string> Windows() {
        std::vector<std::string> names;
        for (const auto& [name, view] : View::BaseView::OpenViews()) {
            if (view && view->GetNode()->TryFind("**/ribbon")) names.push_back(name);
        }
        return names;
    }
};

TEST_F(FirstLaunchJourney, AtMostTwoWindowsOpenAndTheGiftWaitsForTheNextSignIn) {
    Launch();
    WaitFor("m_noviceHand", 60);
    // The extra seconds give a third window the chance to open; without them the limit of two
    // would be checked too early.
    Wait(3);
    EXPECT_THAT(Windows(), testing::AllOf(Contains("NWDStartView"), SizeIs(testing::Le(2))));
    EXPECT_FALSE(IsShown("MDGStartTaskView"));

    Launch();
    WaitFor("MDGStartTaskView");
}

using NoviceJourney = TaskProgramJourney;

TEST_F(NoviceJourney, LeadsThroughTheGamesToOneWithdrawalAndThenStaysClosed) {
    SetSetting("SDKConfigSetting", "novice", true);
    LaunchToBoard();
    EXPECT_EQ(TextOf("NWDStartView/Main/amount"), "$1");
    TapWhenReady("claimBtn");
    WaitFor("NWDMainTaskView");
    EXPECT_THAT(TextOf("Main/tips"), HasSubstr("<size=32>$1</size>"));
    EXPECT_THAT(TextsOf("TaskName"), ElementsAre("Spin the wheel", "Scratch a card", "Play the slots", "Sign in"));
    EXPECT_EQ(TextOf("SliderText"), "1/4");
    EXPECT_FALSE(IsShown("TvNWDView/open_btn"));

    // A game's row opens that game.
    TapTask("Spin the wheel");
    WaitFor("GameWheelView");
    Spin(1);
    LeaveGame();
    PlaySpinner("TvSlotView", 1);

    ComeBackAfter(60);
    // Unfinished rows come first: scratching at 0/1 and the slots at 1/2, then the wheel and the
    // sign-in, both complete. The counts were earned before the kill, so they must have been
    // stored.
    EXPECT_THAT(TextsOf("TaskCount"), ElementsAre("0/1", "1/2", "1/1", "1/1"));
    EXPECT_FALSE(IsShown("Withdraw_btn"));
    TapWhenReady("NWDMainTaskView/Main/close");
    ScratchACard();
    LeaveGame();
    EXPECT_FALSE(IsShown("TvNWDView/open_btn/badge"));
    PlaySpinner("TvSlotView", 1);

    // The last task brings the list back by itself.
    TapWhenReady("NWDMainTaskView/Main/close");
    LeaveGame();
    EXPECT_TRUE(IsShown("TvNWDView/open_btn/badge"));
    TapWhenReady("TvNWDView/open_btn");
    TapWhenReady("Withdraw_btn");
    // The refusal is queued before the prize is submitted. The account stays filled in afterwards,
    // so tapping the button once more is enough to succeed.
    Network().Next("/zhanghu/gudingqiafan", Script::Refuse());
    WithdrawThePrize();
    Wait(0.5);
    EXPECT_EQ(Tracked("littlecashout_fail"), 1);
    TapWhenReady("withdrawBtn");
    TapWhenReady("continueBtn");
    EXPECT_FALSE(IsShown("NWDMainTaskView") || IsShown("NWDTipsView") || IsShown("TvNWDView/open_btn"));
    ASSERT_THAT(Server().Withdrawals(), SizeIs(1));
    EXPECT_EQ(Server().Withdrawals()[0].kind, sandbox::WithdrawalKind::Novice);
    EXPECT_EQ(Server().Withdrawals()[0].payout, sandbox::Amount::Whole(1));
    EXPECT_EQ(Tracked("littlecashout_QuestTask"), 4);
    EXPECT_EQ(Tracked("littlecashout_show"), 1);
    EXPECT_EQ(Tracked("littlecashout_success"), 1);

    ComeBackAfter(60);
    Open("Novice");
    Wait(1);
    EXPECT_FALSE(IsShown("NWDMainTaskView") || IsShown("NWDStartView") || IsShown("TvNWDView/open_btn"));
    // Opening a finished novice program is silent, with no window and no callback, whereas the
    // finished gift program answers with a MaxLimit failure.
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(NoviceJourney, AChestCountsUnderItsOwnGameCode) {
    SetSetting("SDKConfigSetting", "novice", true);
    // The second task acts as a control: the chest has to raise Pass to 1/2 and leave Bubble at
    // 0/2.
    Server().SetStrategyField("cashout", "common", R"([{"id": "Pass", "target": 2}, {"id": "Bubble", "target": 2}])");
    LaunchToBoard();
    TapWhenReady("claimBtn");
    WaitFor("NWDMainTaskView");
    Open("Pass");
    TapWhenReady("btn_free");
    ClaimResult();
    EXPECT_THAT(TextsOf("TaskCount"), ElementsAre("1/2", "0/2"));
}

TEST_F(NoviceJourney, TheOfflineGiftCounts) {
    SetSetting("SDKConfigSetting", "novice", true);
    SetSetting("SDKConfigSetting", "offlineGame", true);
    Server().SetStrategyField("cashout", "common", R"([{"id": "Offline", "target": 2}, {"id": "Float", "target": 2}])");
    LaunchToBoard();
    TapWhenReady("claimBtn");
    TapWhenReady("NWDMainTaskView/Main/close");
    // The app is paused rather than killed here, so the hour away passes within one and the same
    // run.
    Pause();
    Skip(kHour);
    Resume();
    TapWhenReady("OfflineGameView/BoxBtn/BtnBox_1");
    ClaimResult();
    TapWhenReady("TvNWDView/open_btn");
    EXPECT_THAT(TextsOf("TaskCount"), ElementsAre("1/2", "0/2"));
}

class GiftJourney : public TaskProgramJourney {
protected:
    /// At noon, in the second run.
    void Join() {
        SetSetting("SDKConfigSetting", "threeDay", true);
        Launch();
        Wait(0.5);
        LaunchToBoard();
        TapWhenReady("MDGStartTaskView/Main/Clam");
    }

    void OpenList() {
        TapWhenReady(IsShown("MDGSecondView") ? "MDGSecondView/Main/Clam" : "TvMDGView/open_btn");
        WaitFor("MDGMainTaskView");
    }

    void InviteAFriend() {
        OpenList();
        TapTask("Invite a friend");
        WaitUntil([] { return MDGModel::Inst().GetTaskItemCount("Share") == 1; });
    }

    void EndAsCoreUser() {
        Join();
        // With a real cash of 1 the program ends in the core user's withdrawal; the tests that
        // leave it alone end at the prize wheel. The 73 hours below are one more than the program
        // lasts.
        MDGModel::Inst().SetRealCash(1);
        ComeBackAfter(73 * kHour);
        ComeBackAfter(60);
    }

    void ExpectOverForGood() {
        ComeBackAfter(60);
        Open("MDG");
        Wait(2);
        EXPECT_THAT(View::BaseView::CheckView({"MDGStartTaskView", "MDGSecondView", "MDGPrizeWheelView",
                                               "MDGWithdrawTipsView", "BoxSettleView"}),
                    IsEmpty());
        EXPECT_FALSE(IsShown("TvMDGView/open_btn"));
    }
};

TEST_F(GiftJourney, ThreeDaysOfTasksEarnTheWithdrawal) {
    Join();
    WaitFor("TvMDGView/open_btn");
    EXPECT_THAT(TextOf("leavetime"), testing::StartsWith("71:59:5"));
    PlaySpinner("TvWheelView", 2);
    LeaveGame();
    InviteAFriend();
    OpenList();
    EXPECT_EQ(TextOf("Main/contribution"), "Your contribution:$1.35");

    // Midnight passes over the open list, and the same tasks count again.
    ComeBackAfter(12 * kHour - 45);
    // Counted from noon, this is less than 45 seconds before midnight, which leaves time to read
    // the list before the day turns.
    OpenList();
    EXPECT_THAT(TextsOf("TaskCount"), ElementsAre("0/2", "0/2", "1/3", "1/1", "2/2", "1/1"));
    WaitUntil([] { return MDGModel::Inst().CurDateTime()->Hour() == 0; }, 45);
    // The wheel falls from 2/2 to 0/2 and the invitation from 1/1 to 0/1, while the 1/3 keeps its
    // progress.
    EXPECT_THAT(TextsOf("TaskCount"), ElementsAre("0/2", "0/2", "0/2", "0/1", "1/3", "1/1"));
    TapWhenReady("MDGMainTaskView/Main/close");
    InviteAFriend();

    // Day 2 began at midnight, 12 hours in. Steps of 25 hours lead to 01:00 on day 3 and 02:00 on
    // day 4, 62 hours after joining, so the 72 hours are not used up yet.
    for (int day = 3; day <= 4; ++day) {
        ComeBackAfter(25 * kHour);
        InviteAFriend();
    }
    EXPECT_EQ(Tracked("3day_QuestDailyLogin"), 4);
    // The third active day counts on the fourth day of the program, since one day had no sign-in of its own.
    ASSERT_NEAR(MDGModel::Inst().RealCash(), 0.88, 1e-5);
    PlaySpinner("TvSlotView", 2);
    LeaveGame();
    PlaySpinner("TvWheelView", 2);

    ComeBackAfter(11 * kHour);
    EXPECT_FALSE(IsShown("MDGPrizeWheelView"));
    ComeBackAfter(60);
    EXPECT_EQ(TextOf("CoreUser/Label"), "Congratulations！\n\nYou drawn 5 dollar from the prize pool!");
    TapWhenReady("WithdrawBtn");
    WithdrawThePrize();
    WaitUntil([] { return ThePrefs().GetString("MDGFinish") == "true"; });
    Open("MDG");
    EXPECT_THAT(Heard(), ElementsAre("OnFailed MaxLimit"));

    ExpectOverForGood();
    ASSERT_THAT(Server().Withdrawals(), SizeIs(1));
    EXPECT_EQ(Server().Withdrawals()[0].payout, sandbox::Amount::Whole(5));
}

TEST_F(GiftJourney, TheWithdrawalIsPaidOnceWhereverTheAppIsClosed) {
    EndAsCoreUser();
    TapWhenReady("WithdrawBtn");
    WaitFor(kWindow);

    ComeBackAfter(60);
    TapWhenReady("WithdrawBtn");
    // The answer is held back, so the next kill comes after the request was sent but before the
    // app learns its outcome.
    Network().Next("/zhanghu/gudingqiafan", Script::Real().Held());
    WithdrawThePrize();
    Wait(0.5);

    ExpectOverForGood();
    EXPECT_THAT(Server().Withdrawals(), SizeIs(1));
}

TEST_F(GiftJourney, ACoreUserIsAskedBeforeGivingUp) {
    EndAsCoreUser();
    Open("MDG");
    TapWhenReady("AbandonBtn");
    TapWhenReady("AbandonView/Main/cancel");
    EXPECT_FALSE(MDGModel::Inst().TaskFinshed());
    TapWhenReady("AbandonBtn");
    TapWhenReady("AbandonView/Main/confirm");
    EXPECT_EQ(Tracked("3day_Abandoned"), 1);
    ExpectOverForGood();
}

TEST_F(GiftJourney, TheTimeRunsOutOverTheListAndTheWheelPaysOnTheThirdClaim) {
    Join();
    // Ten seconds remain, so the time runs out while the list is open and the wheel must replace
    // it.
    ComeBackAfter(72 * kHour - 10);
    OpenList();
    WaitFor("MDGPrizeWheelView");
    EXPECT_FALSE(IsShown("MDGMainTaskView"));
    EXPECT_THAT(TextsOf("MDGPrizeWheelItem/Text"),
                ElementsAre("X0.5", "X1", "X0.5", "X1", "X0.5", "X1", "X0.5", "X2.5", "X0.5", "X5"));
    TapWhenReady("SpinBtn");
    Wait(1);
    Tap("SpinBtn");
    Wait(4.95);
    // Index 2 is an X0.5 segment. An equal x alone would also fit the segment directly opposite,
    // which the comparison with the hub's y rules out.
    const Vec2 prize = Probe::Centre(*Probe::FindAll("MDGPrizeWheelItem/Text")[2]);
    EXPECT_NEAR(prize.x, Probe::Centre(Probe::Require("Main/pointer")).x, 2);
    EXPECT_LT(prize.y, Probe::Centre(Probe::Require("Main/Wheel")).y);

    WaitFor("DefultCoreUser", 0.2);
    EXPECT_THAT(TextOf("Lable"), HasSubstr("But you got 0.50 dollars"));
    EXPECT_FALSE(IsShown("DefultCoreUser/close"));
    // Two refusals are queued, for this game only. The first makes the close button appear, and
    // after the second the program still counts as unfinished.
    Network().Next(kEnd, Script::Refuse().ForGame(kGrading), 2);
    TapWhenReady("DefultCoreUser/Claim");
    WaitFor("DefultCoreUser/close");
    TapWhenReady("DefultCoreUser/Claim");
    Wait(0.5);
    TapWhenReady("DefultCoreUser/close");
    EXPECT_EQ(ThePrefs().GetString("MDGFinish"), "");

    // With a latency of one second, the button and the direct call both come while one claim is
    // under way. They must share it: two refused requests plus this one make three.
    SetLatency(1);
    TapWhenReady("TvMDGView/open_btn");
    Open("MDG");
    WaitFor("BoxSettleView");
    EXPECT_EQ(TextOf("Icon/get"), "0.5");
    ClaimResult();
    EXPECT_THAT(Network().Sent(kEnd), SizeIs(3));
    SetLatency(0.05);
    ExpectOverForGood();
    EXPECT_DOUBLE_EQ(Cash(), 0.5);
}

TEST_F(GiftJourney, TheWheelsAwardIsPaidOnceWhereverTheAppIsClosed) {
    Join();
    ComeBackAfter(73 * kHour);
    WaitFor("MDGPrizeWheelView");

    ComeBackAfter(60);
    TapWhenReady("SpinBtn");
    // Three seconds in, the wheel is still turning, so the app dies without a result and must
    // offer the spin again.
    Wait(3);

    ComeBackAfter(60);
    TapWhenReady("SpinBtn");
    WaitFor("DefultCoreUser");
    EXPECT_EQ(Tracked("3day_NumEdgeUser"), 1);
    EXPECT_EQ(Cash(), 0);

    // The next opening claims by itself, and the app is closed again before it hears the answer.
    Network().Next(kEnd, Script::Real().Held().ForGame(kGrading));
    ComeBackAfter(60);
    EXPECT_FALSE(MDGModel::Inst().TaskFinshed());
    ExpectOverForGood();
    EXPECT_DOUBLE_EQ(Cash(), 0.5);
}

TEST_F(GiftJourney, TheWheelPromisesInTheLocalCurrencyWhatItsClaimPays) {
    GetEnvironment().language = "id";
    Join();
    ComeBackAfter(73 * kHour);
    TapWhenReady("SpinBtn");
    // Half a dollar at 15000 rupiah is 7500, on the segment and in the promise alike, while the
    // server still books 0.5 dollars.
    EXPECT_EQ(TextsOf("MDGPrizeWheelItem/Text")[2], "X7500");
    WaitFor("DefultCoreUser");
    EXPECT_THAT(TextOf("Lable"), HasSubstr("Rp7,500.00"));
    TapWhenReady("DefultCoreUser/Claim");
    WaitFor("BoxSettleView");
    EXPECT_FALSE(IsShown("MDGWithdrawTipsView"));
    EXPECT_EQ(ThePrefs().GetString("MDGFinish"), "true");
    EXPECT_DOUBLE_EQ(Cash(), 0.5);
}

}  // namespace

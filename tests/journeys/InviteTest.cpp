/*
 * Journeys through the invitation window: they open it, tap as a player would, and compare the
 * screen with the requests, the withdrawals on the sandbox server and the callbacks heard. Opening
 * sends two queries, for the friends and for the past withdrawals, and both must be answered
 * before the window shows. A scripted answer waits for the next matching request, so it is queued
 * before the opening or the tap that sends it.
 */
#include "cashout/invite/GameInviteController.h"
#include "frame/view/Global.h"
#include "platform/input/Probe.h"
#include "sandbox/server/routes/InvitationRoutes.h"
#include "support/CashOutTest.h"

namespace {

using namespace Torvane::SDK;
using sandbox::Script;
using testing::ElementsAre;

class InviteJourney : public CashOutTest {
protected:
    void OpenInvitation() {
        Open("InviteTask");
        Wait(0.8);
    }

    static float BarWidth() { return platform::Probe::Require("sliderBg/Image").Size().x; }
};

TEST_F(InviteJourney, FriendsWhoFinishPayOnce) {
    StartWith(0);
    OpenInvitation();
    EXPECT_TRUE(IsShown("inviteText"));
    EXPECT_EQ(TextOf("rewardNumText"), "$1");
    Tap("withdrawSction/withdrawBtn");
    EXPECT_FALSE(IsShown(kWindow));

    Skip(sandbox::kInventedFriendsSeconds);
    OpenInvitation();
    EXPECT_EQ(BarWidth(), 322);
    EXPECT_TRUE(IsShown("SandboxBanner"));
    // Reads and drops the events so far, so that the list below starts with the tap on the
    // withdraw button.
    Events();
    Tap("withdrawSction/withdrawBtn");
    Wait(0.4);
    EXPECT_FALSE(IsShown("SandboxBanner"));
    TapCard("oriItem");
    TypeAccount(kAccount);
    // Refuses the first withdrawal alone; the second tap sends it again without typing the account
    // anew. Hence one click, two requests, a failure and a success below, and a single withdrawal
    // on the server.
    Network().Next("POST /zhanghu/gudingqiafan", Script::Refuse());
    Tap("WithdrawRequestView/withdrawBtn");
    Wait(0.2);
    Tap("WithdrawRequestView/withdrawBtn");
    Wait(0.8);
    EXPECT_THAT(Events("FriendsInvited"),
                ElementsAre("FriendsInvited_Withdraw_ButtonClick", "FriendsInvited_Withdraw_Request",
                            "FriendsInvited_Withdraw_Fail", "FriendsInvited_Withdraw_Request",
                            "FriendsInvited_Withdraw_Sucess"));
    EXPECT_EQ(Server().Withdrawals().size(), 1u);
    EXPECT_EQ(BarWidth(), 0);

    OpenInvitation();
    Tap("withdrawSction/withdrawBtn");
    EXPECT_FALSE(IsShown(kWindow));
    Tap("GameInviteView/Root/closeBtn");
    EXPECT_FALSE(IsShown("SandboxBanner"));
    // Three openings, one destruction: opening the window anew over itself reports OnShow again
    // without an OnDestroy.
    EXPECT_THAT(Heard(), ElementsAre("OnShow", "OnShow", "OnShow", "OnDestroy UserClose"));
}

TEST_F(InviteJourney, ASecondOpeningReplacesTheFriendsAndTheLabels) {
    StartWith(0);
    OpenInvitation();
    Skip(sandbox::kInventedFriendsSeconds);
    OpenInvitation();
    Network().Next("POST /game/invitation", Script::Data(platform::Json::Parse(R"({
        "targets": 5, "completed": 12, "hasQiafan": 0, "invited": [
            {"uid": "two", "games": [{"level": 3, "levels": 3}, {"level": 9, "levels": 2}]},
            {"uid": "one", "games": [{"level": 1, "levels": 3}, {"level": 2, "levels": 2}]}]})")
                                                             .value()));
    Network().Next("GET /zhanghu/qiafan", Script::Data(platform::Json::Parse(R"({"list": [{}, {}]})").value()));
    OpenInvitation();
    EXPECT_THAT(TextsOf("userIdText"), ElementsAre("one", "two"));
    EXPECT_THAT(TextsOf("inviteTaskObj/progressText"), ElementsAre("1/3", "2/2", "3/3", "9/2"));
    EXPECT_THAT(TextOf("targetNumText"), testing::HasSubstr("5 friends"));
    // 12 completed less the two past withdrawals of 5 friends leaves 2 of 5, so the bar is 0.4 of
    // its full 322, or 128.8.
    EXPECT_FLOAT_EQ(BarWidth(), 322 * 0.4f);
}

TEST_F(InviteJourney, OnlyASuccessfulShareCounts) {
    StartWith(0);
    int shares = 0;
    Global::GetController<GameInviteController>().RegistCompleteBack([&] { ++shares; });
    OpenInvitation();
    for (const auto& [mode, toast] :
         {std::pair(sandbox::AdMode::Early, "Invite fail!"), std::pair(sandbox::AdMode::Reward, "Invite success!")}) {
        GetDevice().SetAdMode(mode);
        Tap("inviteBtn");
        WaitFor("middleTip");
        EXPECT_EQ(TextOf("middleTip"), toast);
        // The next toast has the same name, so this one must be gone before the next round waits
        // for it.
        WaitUntilGone("middleTip");
    }
    EXPECT_EQ(shares, 1);
    EXPECT_THAT(GetDevice().GetJournal().shares.at(0).text, testing::HasSubstr("earn more!\nhttp"));
}

TEST_F(InviteJourney, EitherFailedQueryKeepsTheWindowShut) {
    StartWith(0);
    for (const char* query : {"POST /game/invitation", "GET /zhanghu/qiafan"}) {
        Network().Next(query, Script::Drop());
        OpenInvitation();
        // Holds one entry in the second round too, as reading the record empties it.
        EXPECT_THAT(Heard(), ElementsAre("OnFailed NetError"));
        EXPECT_FALSE(IsShown("GameInviteView"));
        EXPECT_FALSE(IsShown("GameLoadingUI"));
    }
}

}  // namespace

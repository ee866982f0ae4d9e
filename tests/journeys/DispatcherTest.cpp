/*
 * Checks how the single entrance Multiple opens whichever games the server names, and how
 * countdown, interstitial pacing and renewed begins carry over from one game to the next. A test
 * chooses the games, calls Start, which sends the first begin, and asks for a game through
 * Dispatch, which returns callbacks and tracked outcomes as one list. Closing a game sends the
 * next begin, and its answer decides what the following Dispatch opens, so the next game has to be
 * set on the server before the close.
 */
#include "support/DispatcherTest.h"
#include "support/GameRoutes.h"

using namespace Torvane::SDK;
using namespace testing;
using platform::Json;
using sandbox::Script;

namespace {

class DispatcherJourney : public DispatcherTest {
protected:
    /// What the caller hears and what is tracked, in one list.
    std::vector<std::string> Dispatch(const std::string& code = "multiple") {
        Heard();
        events->Take();
        Open("Multiple", {code});
        std::vector<std::string> outcome = Heard();
        // Cuts off everything up to the first underscore, so "multiple_touchoff result=1" becomes
        // "touchoff result=1". These lines are appended after all callbacks, so the list does not
        // tell how the two kinds were interleaved.
        for (const std::string& event : Events("multiple_touchoff"))
            outcome.push_back(event.substr(event.find('_') + 1));
        // Leaves time for a begin set off by the attempt to be answered. Tests with a countdown
        // have to reckon with these 0.2 seconds.
        Wait(0.2);
        return outcome;
    }
};

TEST_F(DispatcherJourney, SixGamesKeepOnePaceAndEachCloseBeginsAgain) {
    chest->block.needsVideo = true;
    // The first interstitial comes with the third decline, and after that one decline is skipped
    // between two of them. This gives the running totals 0, 0, 1, 1, 2, 2 in the table.
    chest->block.pacing = {.declinesBetween = 1, .declinesBeforeFirst = 3};

    // The server moves on only when a game ends, and a declined one does not: each step names its own game, ready
    // for the begin that follows the close before it.
    const struct {
        const char* code;
        const char* decline;
        const char* touchOff;
        int interstitials;
    } round[] = {{"plumplum__Auto", "BoxGameView/Root/btn_close", "touchoff result=1", 0},
                 {"plumplum__pickone", "PickOneGameView/closebtn", "touchoff result=1", 0},
                 {"plumplum__card", "CardGameView/closebtn", "touchoff result=1", 1},
                 {"scratch", "btnclose", "touchoff", 1},
                 {"slot", "btnclose", "touchoff result=1", 2},
                 {"roulette", "btnclose", "touchoff result=1", 2}};
    SetRound({round[0].code});
    Start();
    // Start accounts for the first begin and each close for one more, so the count stands at 7
    // after six games.
    int begins = 1;
    for (std::size_t step = 0; step < std::size(round); ++step) {
        const auto& game = round[step];
        SCOPED_TRACE(game.code);
        EXPECT_THAT(Dispatch(), IsSupersetOf({"OnShow", game.touchOff}));
        // The modulo names the first game again in the last step, because that close sends a begin
        // too.
        SetRound({round[(step + 1) % std::size(round)].code});
        TapWhenReady(game.decline);
        Wait(1.5);
        EXPECT_THAT(Heard(), Contains("OnDestroy UserClose"));
        EXPECT_EQ(Interstitials(), game.interstitials);
        EXPECT_EQ(Begins("multiple"), ++begins);
        EXPECT_FALSE(BannerIsUp());
    }
    // The placement carries the name of the game just declined: card was the third and slot the
    // fifth.
    EXPECT_THAT(GetDevice().PlacementsShown(), IsSupersetOf({"multiple_card_ins", "multiple_slot_ins"}));
}

TEST_F(DispatcherJourney, AFurtherCodePlaysAndWaitsByItself) {
    SetSetting("SDKConfigSetting", "multipleGameCodes", Json::Array({"multiple", "shop"}));
    Server().SetGame("shop", std::make_shared<sandbox::DispatcherGame>(std::vector<std::string>{"plumplum__Auto"}));
    chest->block.playCountdown = 1000;
    Start();
    EXPECT_EQ(Begins("multiple"), 1);
    const double before = Cash();

    Open("Multiple", {"shop"});
    // Remove without a code must leave the shop's chest open, or the free button below would never
    // become ready.
    TvSDK::Multiple::Remove();
    TapWhenReady("btn_free");
    Claim();
    EXPECT_NEAR(Cash(), before + 0.42, 1e-6);
    EXPECT_EQ(Server().Requests(kEnd).back()["game"].Text(), "shop");
    EXPECT_THAT(Events(""), IsSupersetOf({"shop_complex_palyableui_complete ad_need=0 result=1",
                                          "multiple_settleui_uidisplay ad_need=0 view_type=plumplum__Auto__shop"}));
    EXPECT_EQ(Begins("shop"), 2);
    // The claim has already begun the shop's next round, whose countdown of 1000 seconds refuses
    // this attempt.
    EXPECT_THAT(Dispatch("shop"), ElementsAre("OnFailed TimeNotEnough", "touchoff reason=等待时间未到"));
}

TEST_F(DispatcherJourney, TheCountdownRunsFromTheLatestClose) {
    SetRound({"plumplum__card"});
    chest->block.playCountdown = 2;
    Start();
    Dispatch();
    // At the second attempt more than 3.5 seconds have passed since the opening but only 1.5 since
    // the close, so the refusal shows which of the two counts. The third comes about 1.5 + 0.2 +
    // 0.5 = 2.2 seconds after the close and opens.
    Wait(2);
    Tap("closebtn");
    Wait(1.5);
    EXPECT_THAT(Dispatch(), Contains("OnFailed TimeNotEnough"));
    Wait(0.5);
    EXPECT_THAT(Dispatch(), Contains("OnShow"));
}

TEST_F(DispatcherJourney, OpensEveryGameThatTheBlockNamesUntilOneIsInTheWay) {
    Server().SetGame("multiple", chest);
    // The names are tried in this order. The lower-case auto matches no scene and is only tracked,
    // PICKONE and card open side by side, card2 meets the open card and fails, and slot is not
    // tried any more.
    for (const char* name : {"plumplum__auto", "PLUMPLUM__PICKONE_a", "plumplum__card", "plumplum__card2", "slot"}) {
        chest->block.extensions.Set(name, Json::Object());
    }
    Start();
    EXPECT_THAT(Dispatch(),
                ElementsAre("OnShow", "OnShow", "OnFailed UIAbstacle", "touchoff result=0 reason=没有匹配的场景",
                            "touchoff result=1", "touchoff result=1", "touchoff result=0 reason=界面冲突"));
    EXPECT_FALSE(IsShown("GameSlotView"));

    Tap("CardGameView/closebtn");
    Tap("PickOneGameView/closebtn");
    EXPECT_THAT(Heard(), ElementsAre("OnDestroy UserClose", "OnDestroy UserClose"));
}

TEST_F(DispatcherJourney, WithoutABlockItAsksAgainUnlessTheServerHasNoScene) {
    // Start gets the dropped reply, so the first Dispatch fails with NetError and asks again. That
    // request gets the refusal, after which the answer is ServerNo.
    Network().Next(kBegin, Script::Drop().ForGame("multiple"));
    Network().Next(kBegin, Script::Refuse(5, "nothing").ForGame("multiple"));
    Start();
    EXPECT_THAT(Dispatch(), ElementsAre("OnFailed NetError", "touchoff result=0 reason=网络错误"));
    EXPECT_THAT(Events("multiple_"), ElementsAre("multiple_touchoff result=0 reason=nothing"));
    EXPECT_THAT(Dispatch(), ElementsAre("OnFailed ServerNo", "touchoff result=0 reason=没有场景可触发"));
    EXPECT_EQ(Begins("multiple"), 0);
}

TEST_F(DispatcherJourney, AChestThatCannotOpenIsRefusedAndBegunAgain) {
    SetRound({"plumplum__Auto"});
    // Only the first begin is altered, so the one that follows the failed opening brings a usable
    // chest.
    Network().Next(kBegin, Script::Set({{"data.adv.ads", Json()}}).ForGame("multiple"));
    Start();
    EXPECT_THAT(Dispatch(), ElementsAre("OnFailed NetError", "touchoff result=0 reason=网络错误"));
    EXPECT_THAT(Dispatch(), Contains("OnShow"));
    EXPECT_TRUE(IsShown("BoxGameView"));
}

TEST_F(DispatcherJourney, AHiddenEntranceBeginsNothing) {
    Server().SetStrategyField("entrance", "force_hide", "19");
    Start();
    EXPECT_THAT(Dispatch(), ElementsAre("OnFailed ServerNo", "touchoff result=0 reason=不是激励用户或强制隐藏"));
    // Neither Start nor the attempt has begun anything: the entrance setting alone decides the
    // refusal.
    EXPECT_EQ(Begins("multiple"), 0);
}

}  // namespace

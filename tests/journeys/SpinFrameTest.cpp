/*
 * Runs one set of tests on both spinning games, the slot machine and the wheel, which share their
 * flow from begin request to closing. A Spinner carries what differs between them: names, event
 * prefix, chest weights and the way to the controller. The fixture puts a game on the server that
 * wins 40 cents on each play unless a test scripts another reply. Tests then spin, claim and
 * close, and compare balances, callbacks and tracked events.
 */
#include "core/ads/AdAdapter.h"
#include "core/login/LoginUserInfo.h"
#include "frame/delegate/ViewImp.h"
#include "frame/view/Global.h"
#include "game/adapter/SDKArchive.h"
#include "game/board/DotCtrl.h"
#include "game/bubbles/BubbleMgr.h"
#include "game/config/SDKMgr.h"
#include "rewardgames/chest/pacing/PacingModels.h"
#include "rewardgames/spin/slot/GameSlotController.h"
#include "rewardgames/spin/wheel/GameWheelController.h"
#include "sandbox/server/games/SpinGames.h"
#include "support/EventRecorder.h"
#include "support/GameRoutes.h"
#include "support/SpinnerTest.h"

namespace {

using namespace Torvane::SDK;
using platform::Json;
using sandbox::AdMode;
using sandbox::Script;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Filled by position at the end of the file, so the order of the fields must match the lists
// there.
struct Spinner {
    // The name that Open takes. It also becomes the suffix of the test names, so it may hold only
    // letters and digits.
    std::string group;
    // Ties network scripts and the server's game to this game, so that requests of others are left
    // alone.
    std::string code;
    std::string view;
    std::string button;
    std::string milestone;
    /// What the names of its page's events begin with.
    std::string page;
    // What the opener hears when the begin request is lost. The two games answer differently:
    // ServerNo for the slot machine and NetError for the wheel.
    std::string beginFailure;
    /// The weights that make a chest open this game.
    std::vector<Json> chestWeights;
    // A function instead of a reference, because the table is built before a game has been
    // launched. The controller is looked up on each call.
    SpinGameController& (*controller)();
};

// Found by the test library through its name and signature. Without it the parameter would have no
// printable form fit for a test name.
void PrintTo(const Spinner& game, std::ostream* out) {
    *out << game.group;
}

// Gives both controllers the same function type by returning the common base, so that one field of
// Spinner can hold either.
template <class Controller>
SpinGameController& ControllerOf() {
    return Global::GetController<Controller>();
}

/// The game with a prize of 40 cents for every play.
class SureWin final : public sandbox::SpunGame {
public:
    explicit SureWin(const std::string& code) : SpunGame(code, {{Prize()}}) {}

private:
    static sandbox::Reward Prize() { return {sandbox::Currency::Cash, sandbox::Amount::Cents(40), "6"}; }
    // The same prize each time, whatever the table would draw, so amounts can be worked out in
    // advance. NextWin and NextRewards are used where a test needs another outcome.
    Json Payload() const override { return Json::Object({{"rewards", sandbox::RewardsJson({Prize()})}}); }
};

class SpinFrameJourney : public SpinnerTest, public testing::WithParamInterface<Spinner> {
protected:
    // Members are initialised before the body runs, so game is already bound here although it is
    // declared further down. The server's game is exchanged before a launch can ask for it.
    SpinFrameJourney() { Server().SetGame(game.code, std::make_shared<SureWin>(game.code)); }

    double Cash() { return Server().Balance(sandbox::Currency::Cash); }
    bool IsOpen() const { return IsShown(game.view); }
    // Waits for the button to become ready, which also covers a spin or a delay that keeps it
    // back.
    void Close() {
        TapWhenReady(game.view + "/Root/btnclose");
        EXPECT_FALSE(IsOpen());
    }

    const Spinner& game = GetParam();
};

TEST_P(SpinFrameJourney, PlaysFreeThenByVideoFromItsButton) {
    LaunchToBoard();
    int plays = 0;
    game.controller().RegisterActivityComplete([&] { ++plays; });
    // Taken before the first spin, so that the amounts below are differences and do not depend on
    // what the player started with.
    const double before = Cash();

    TapWhenReady(game.button + "/mOpenBtn");
    WaitFor(game.view);
    EXPECT_EQ(TextOf("Root/tipleft"), "Left times: 50/50");
    EXPECT_EQ(TextOf("btnspin/tip"), "SPIN");
    SpinToResult();
    EXPECT_EQ(TextOf("Icon/get"), "0.4");
    Claim();
    EXPECT_NEAR(Cash(), before + 0.4, 1e-6);
    // The first play is free, so the game's own video must not have been shown yet.
    EXPECT_THAT(GetDevice().PlacementsShown(), testing::Not(Contains(game.controller().Game().videoId)));

    EXPECT_EQ(TextOf("Root/tipleft"), "Left times: 49/50");
    // The padded label belongs to a play that costs a video, and this is the first such play.
    EXPECT_EQ(TextOf("btnspin/tip"), "      SPIN");
    SpinToResult();
    TapWhenReady("btn_double");
    WaitOutResult();
    // The first play paid 0.4 and the doubled second one 0.8, which makes 1.2.
    EXPECT_NEAR(Cash(), before + 1.2, 1e-6);
    EXPECT_THAT(GetDevice().PlacementsShown(),
                IsSupersetOf({game.controller().Game().videoId, game.controller().Game().doubleVideoId}));
    EXPECT_EQ(plays, 2);
    Close();
}

TEST_P(SpinFrameJourney, TellsItsOpenerAndTracksInOrder) {
    LaunchToBoard();
    EventRecorder events;
    OpenGame(game.group);
    EXPECT_TRUE(AdAdapter::bannerPlaying());

    Tap("Root/btnspin");
    Wait(0.5);
    // Both taps fall while the reels or the wheel are turning. The second spin must send no
    // further end request, and the close must not cut the result off.
    Tap("Root/btnspin");
    Tap("Root/btnclose");
    WaitFor("BoxSettleView");
    Claim();
    Close();

    EXPECT_EQ(Network().Sent(kEnd).size(), 1u);
    EXPECT_FALSE(AdAdapter::bannerPlaying());
    EXPECT_THAT(Heard(), ElementsAre("OnShow", "OnSettleCompleted", "OnDestroy UserClose"));
    std::vector<std::string> tracked = events.Take();
    // Kept to this page's events, because the order is compared exactly and other parts track
    // events too.
    std::erase_if(tracked, [&](const std::string& event) { return !event.starts_with(game.page); });
    EXPECT_THAT(tracked, ElementsAre(game.page + "_uidisplay ad_need=0 level=1", game.page + "_spin ad_need=0 level=1",
                                     testing::EndsWith(" result=1"), game.page + "_colse ad_need=1 level=2"));
}

TEST_P(SpinFrameJourney, AChestGivesItsOwnPlaysAndThenClosesTheGame) {
    // Only the weight of this game is above zero: the second for the slot machine, the fourth for
    // the wheel.
    Server().SetConfigValue("RewardConfig.popConfig.popGlobal.rewardTypeProbability", Json::Array(game.chestWeights));
    LaunchToBoard();

    // Both plays are free the first time, and only one after that.
    for (const bool secondNeedsVideo : {false, true}) {
        auto* dot = platform::Probe::Require("Dot").Get<Lumo::DotCtrl>();
        SDKWrapper::BubbleMgr::Instance().Show(dot->GetNode(), dot);
        Wait(1);
        Tap("Dot/Bubble");
        WaitFor(game.view);
        EXPECT_EQ(TextOf("Root/tipleft"), "Left times: 2/2");
        SpinToResult();
        Claim();
        EXPECT_EQ(TextOf("Root/tipleft"), "Left times: 1/2");
        // The video sign tells the two rounds apart after an equal first play.
        EXPECT_EQ(IsShown("btnspin/video"), secondNeedsVideo);
        SpinToResult();
        Claim();
        // The chest's plays are used up, so the view closes without a tap, and the mark of the
        // chest has to go with it.
        EXPECT_FALSE(IsOpen());
        EXPECT_FALSE(SDKWrapper::SDKArchive::ShowFromChest());
    }
}

TEST_P(SpinFrameJourney, AMilestoneOpensIt) {
    // The milestone is moved to 7 and then asked for with the same number, so that this game has
    // to be the one that opens.
    Server().SetConfigValue("RewardConfig.functionOpenConfig." + game.milestone, 7);
    LaunchToBoard();
    ASSERT_TRUE(SDKWrapper::SDKMgr::ShowRewardGameBeforLayout(7));
    WaitFor(game.view);
    EXPECT_EQ(TextOf("Root/tipleft"), "Left times: 2/2");
    Close();
    // The mark must be cleared even when the player leaves with both plays unused.
    EXPECT_FALSE(SDKWrapper::SDKArchive::ShowFromChest());
}

TEST_P(SpinFrameJourney, EveryFailureGivesTheButtonsBack) {
    // Launch does not wait for the board, so the request comes before the setup is complete and
    // must be refused at once.
    Launch();
    Open(game.group);
    EXPECT_THAT(Heard(), ElementsAre("OnFailed NotInitialized"));

    LaunchToBoard();
    Network().Next(kBegin, Script::Drop().ForGame(game.code));
    Open(game.group);
    Wait(0.5);
    EXPECT_THAT(Heard(), ElementsAre(game.beginFailure));
    EXPECT_FALSE(IsOpen());

    // Makes the first play cost a video, so that the ad failures below can be tried right away.
    Network().Next(kBegin, Script::Set({{"data.adv.ads.reality.video", 1}}).ForGame(game.code));
    OpenGame(game.group);
    GetDevice().SetAdMode(AdMode::Early);
    Tap("Root/btnspin");
    Wait(3.5);
    EXPECT_EQ(Tracked(game.page + "_complete"), 0);

    GetDevice().SetAdMode(AdMode::None);
    Tap("Root/btnspin");
    Wait(0.5);
    EXPECT_EQ(Tracked(game.page + "_complete"), 2);
    // No video has paid, so the server must not have been asked for a result.
    EXPECT_THAT(Network().Sent(kEnd), IsEmpty());

    // The video that a failed end call wasted still pays for the next try.
    GetDevice().SetAdMode(AdMode::Reward);
    // The video is watched to the end this time, and only the end call is refused. The opener
    // still hears a settlement for it.
    Network().Next(kEnd, Script::Refuse());
    TapWhenReady("Root/btnspin");
    Wait(3);
    EXPECT_THAT(Heard(), ElementsAre("OnShow", "OnSettleCompleted"));
    // With no ad to be had, a result can come only if the earlier video is still credited.
    GetDevice().SetAdMode(AdMode::None);
    SpinToResult();

    GetDevice().SetAdMode(AdMode::Reward);
    // The star matches whichever route the double takes. Its loss must leave the plain prize to
    // claim.
    Network().Next("*", Script::Drop().ForGame(game.code));
    TapWhenReady("btn_double");
    Claim();
    EXPECT_THAT(Heard(), ElementsAre("OnSettleCompleted"));
    Close();
}

TEST_P(SpinFrameJourney, RemovedWhileItsRequestIsOut) {
    LaunchToBoard();
    const double before = Cash();
    OpenGame(game.group);
    // Keeps the reply back while the game is removed.
    Network().Next(kEnd, Script::Real().Held());
    Tap("Root/btnspin");

    // A removal that names another game must leave this one open. Only its own code closes it.
    game.controller().Remove(eGameCode::multiple);
    EXPECT_TRUE(IsOpen());
    game.controller().Remove(game.controller().Game().code);
    Network().Release();
    // Long enough for a full spin, so a late dialog would have shown itself. The prize still
    // reaches the account held by the game.
    Wait(6);

    EXPECT_FALSE(IsOpen() || IsShown("BoxSettleView"));
    EXPECT_THAT(Heard(), ElementsAre("OnShow", "OnDestroy DeveloperClose"));
    EXPECT_NEAR(LoginUserInfo::GetAccount(eCurrency::USD), before + 0.4, 1e-6);
}

TEST_P(SpinFrameJourney, OddBlocksLeaveAWayOut) {
    LaunchToBoard();
    // Begin blocks with most fields absent, once without extensions and once with one that the
    // game does not know.
    const Json blocks[] = {Json::Object({{"total", 3}}),
                           Json::Object({{"total", 3}, {"extensions", Json::Object({{"a", 7}})}})};
    for (const Json& block : blocks) {
        Network().Next(kBegin, Script::Data(Json::Object({{"adv", block}})).ForGame(game.code));
        OpenGame(game.group);
        // A prize id that has no place on the reels or the wheel must still end the spin with a
        // result.
        NextWin("no such id");
        SpinToResult();
        Claim();
        // A play without any reward follows, after which the game has to be closable as usual.
        NextRewards(nullptr);
        TapWhenReady("Root/btnspin");
        Wait(6);
        Close();
        // Only the last callback is compared, since an odd block may be reported in some other way
        // first.
        EXPECT_EQ(Heard().back(), "OnDestroy UserClose");
    }

    OpenGame(game.group);
    // The end reply claims 51 used plays out of 50, which is below zero plays left. The game must
    // treat that like none and close after the claim.
    Network().Next(kEnd, Script::Set({{"data.adv.level", 51}}));
    SpinToResult();
    Claim();
    EXPECT_FALSE(IsOpen()) << "with fewer than no plays left";
}

TEST_P(SpinFrameJourney, UnderTheDispatcherItCountsItsOwnPlaysAndPacesInterstitials) {
    // The requests run under the code "multiple" here, so the server needs the sure win under that
    // name as well.
    Server().SetGame("multiple", std::make_shared<SureWin>(game.code));
    LaunchToBoard();
    Adv block;
    block.extensions_json =
        ExtensionsJson{R"({"interstitial":1,"interstitialMax":5,"interstitialClose":0,"interstitialBegin":1})",
                       R"({"eachLevelMax":1})"};
    // The settings are filed under the dispatcher's code before the first dispatch, and no
    // controller takes part in it.
    MultipleGameModel pacing;
    pacing.SetController(nullptr);
    pacing.FileSettings("multiple", block);
    // Shows the game with a block handed over directly, the way a dispatcher would, so no begin
    // request is sent. The callback makes the game use the dispatcher's code in place of its own.
    const auto dispatch = [&] {
        const auto source = game.controller().Game().MakeDataSource();
        source->IsMutiple = true;
        source->AddGameCodeCallBack([] { return "multiple"; });
        game.controller().Show(source, block, std::make_shared<ViewImp>());
    };

    dispatch();
    // The limit of one play comes from eachLevelMax and replaces the daily 50.
    EXPECT_EQ(TextOf("Root/tipleft"), "Left times: 1/1");
    // The reply repeats the same subAction, so the settings are unchanged after the play.
    Network().Next(kEnd, Script::Set({{"data.adv.extensions_json.subAction", block.extensions_json->subAction}}));
    SpinToResult();
    Claim();
    Wait(2);
    EXPECT_FALSE(IsOpen());
    // The first closing passes without an interstitial and the second one brings it, so the count
    // goes from 0 to 1.
    EXPECT_EQ(GetDevice().GetJournal().interstitials, 0);

    dispatch();
    Wait(2.9);
    // The close button is still held back after 2.9 seconds. Close then waits until it is ready.
    EXPECT_FALSE(IsShown("Root/btnclose"));
    Close();
    Wait(2);
    EXPECT_EQ(GetDevice().GetJournal().interstitials, 1);
    // Events carry the dispatcher's prefix, and both closings are counted, the one after the last
    // play and the one by tap.
    EXPECT_EQ(Tracked("multiple_" + game.page + "_colse"), 2);
}

// Each test above runs once for each entry. A further game needs only another entry here, provided
// that it shares the names of the inner nodes.
INSTANTIATE_TEST_SUITE_P(Games, SpinFrameJourney,
                         testing::Values(Spinner{"Slot",
                                                 "slot",
                                                 "GameSlotView",
                                                 "TvSlotView",
                                                 "slot",
                                                 "luckySlots_slotspage",
                                                 "OnFailed ServerNo",
                                                 {0, 1, 0, 0},
                                                 &ControllerOf<GameSlotController>},
                                         Spinner{"Turntable",
                                                 "roulette",
                                                 "GameWheelView",
                                                 "TvWheelView",
                                                 "wheel",
                                                 "Turntable_turntablepage",
                                                 "OnFailed NetError",
                                                 {0, 0, 0, 1},
                                                 &ControllerOf<GameWheelController>}),
                         testing::PrintToStringParamName());

}  // namespace

/*
 * Drives the scratch card game from launch to closing against a sandbox server, network and
 * device, and checks what the player sees, what is paid, and which callbacks and events come out.
 * The fixture supplies the gestures: Promise fixes the prize on the server, OpenGame brings up the
 * view, Rub scratches the front card, and Claim leaves the result dialog. A test normally chains
 * them in that order, because a card has to be finished before there is a result to claim. Network
 * scripts have to be placed before the request they are meant to answer.
 */
#include <map>
#include <set>

#include "core/ads/AdAdapter.h"
#include "core/facade/TvSDK.h"
#include "frame/view/Global.h"
#include "game/adapter/SDKAdapter.h"
#include "game/adapter/SDKArchive.h"
#include "game/board/DotCtrl.h"
#include "game/bubbles/BubbleMgr.h"
#include "platform/graphics/Image.h"
#include "platform/input/Probe.h"
#include "platform/scene/Stage.h"
#include "rewardgames/spin/scratch/ScratchGameController.h"
#include "support/EventRecorder.h"
#include "support/GameRoutes.h"
#include "support/GameTest.h"

namespace {

using namespace platform;
using namespace Torvane::SDK;
using sandbox::AdMode;
using sandbox::Currency;
using sandbox::Script;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kView[] = "ScratchGameView";

class ScratchJourney : public GameTest {
protected:
    /// Makes the next card's prize that many cents.
    void Promise(int cents) {
        // The server counts in millionths of a dollar, so one cent is 10,000 of them: Promise(25)
        // stores 250,000, which the card prints as 0.25.
        const Json prize = Json::Object({{"currency", "USD"}, {"millionths", cents * 10'000}});
        Server().WithPlayer([&](sandbox::Account& player) { player.SetText("scratch.preAward", prize.Dump()); });
    }

    // Goes through the public opening call instead of the button on the board, so Heard can report
    // the callbacks of this opening.
    void OpenGame() {
        Open("Scratch");
        WaitFor(kView);
        Wait(0.6);
    }

    // Looks the card up afresh on each call. Keep no reference across a claim or a failed end,
    // since another card takes the front place then.
    static Node& FrontCard() { return *Probe::Require("cover").Parent(); }
    static std::string Theme() { return FrontCard().Find<Image>("cover")->GetSprite()->Name(); }

    // Draws horizontal strokes 100 apart, the first 60 above the lower edge of the cover and each
    // 10 short of its sides. The default four run at 60, 160, 260 and 360 and are enough to finish
    // a card, while a single stroke is not.
    void Rub(int strokes = 4) {
        const Rect cover = Stage::ScreenRect(*FrontCard().Find("cover"));
        for (int stroke = 0; stroke < strokes; ++stroke) {
            const float y = cover.min.y + 60 + 100 * stroke;
            Press({cover.min.x + 10, y});
            Move({cover.max.x - 10, y});
            Release();
        }
    }

    void RubToResult() {
        Rub();
        WaitFor("BoxSettleView");
    }

    // The dialog offers one of two buttons for taking the plain prize, so this waits for either
    // and taps the one that is there. The pause afterwards lets the next card and the counter
    // settle before a test reads them.
    void Claim() {
        WaitUntil([] { return IsShown("btn_claim") || IsShown("btn_close2"); });
        TapWhenReady(IsShown("btn_claim") ? "btn_claim" : "btn_close2");
        Wait(1.1);
    }

    double Cash() { return Server().Balance(Currency::Cash); }
};

TEST_F(ScratchJourney, PlaysFreeThenByVideoFromItsButton) {
    Promise(25);
    LaunchToBoard();
    int plays = 0;
    // Registered before the game opens, so that the count covers the first card too.
    Global::GetController<ScratchGameController>().RegisterActivityComplete([&] { ++plays; });
    TapWhenReady("m_scratcherEntrance/mOpenBtn");
    WaitFor(kView);
    Wait(0.6);
    EXPECT_EQ(TextOf("buttomTip/left"), "50");
    EXPECT_EQ(TextOf("rewardcontent"), "0.25");

    // One stroke out of four must neither finish the card nor send the end request, but it does
    // have to put the guide away.
    Rub(1);
    Wait(3);
    EXPECT_FALSE(IsShown("GuidePage"));
    EXPECT_THAT(Network().Sent(kEnd), IsEmpty());

    RubToResult();
    EXPECT_EQ(TextOf("Icon/get"), "0.25");
    // The play counts when the prize is claimed and not when the result appears, hence 0 here and
    // 1 after Claim.
    EXPECT_EQ(plays, 0);
    Claim();
    EXPECT_EQ(plays, 1);
    EXPECT_NEAR(Cash(), 0.25, 1e-6);
    EXPECT_EQ(TextOf("buttomTip/left"), "49");

    // The first card was free and the second waits for a video. Rubbing it must send nothing, so
    // the number of end requests stays at one.
    Rub();
    Wait(3);
    EXPECT_EQ(Network().Sent(kEnd).size(), 1u) << "a locked card was scratched";

    // The new prize is set before the unlocked card is scratched. Doubled, 40 cents pay 0.80,
    // which brings the balance to 0.25 + 0.80 = 1.05.
    Promise(40);
    TapWhenReady("btnunlock");
    WaitUntilGone("LockPage");
    RubToResult();
    TapWhenReady("btn_double");
    WaitUntilGone("BoxSettleView");
    EXPECT_NEAR(Cash(), 0.25 + 0.8, 1e-6);
    EXPECT_THAT(GetDevice().PlacementsShown(), testing::IsSupersetOf({"scratch_video", "scratch_double"}));
}

TEST_F(ScratchJourney, PrintsThePrizeInTheLocalCurrencyAndTellsItsOpenerInOrder) {
    // Under this language a dollar is shown as 15,000, so 20 cents become 3,000 and are printed as
    // 3K, on the card and in the dialog alike.
    GetEnvironment().language = "id";
    Promise(20);
    LaunchToBoard();
    EventRecorder events;
    OpenGame();
    EXPECT_EQ(TextOf("rewardcontent"), "3K");
    Rub();
    // The close button is tapped while the result is still on its way. The tap must not end the
    // game, so the dialog still appears and OnDestroy is heard only after the settlement.
    Tap("CoverPage/Root/btnclose");
    WaitFor("BoxSettleView");
    EXPECT_EQ(TextOf("Icon/get"), "3K");
    Claim();
    Tap("CoverPage/Root/btnclose");

    EXPECT_FALSE(AdAdapter::bannerPlaying());
    EXPECT_THAT(Heard(), ElementsAre("OnShow", "OnSettleCompleted", "OnDestroy UserClose"));
    std::vector<std::string> tracked = events.Take();
    // Other parts of the game track events as well. Only the scratch events are kept, so that the
    // exact order can be compared.
    std::erase_if(tracked, [](const std::string& event) { return !event.starts_with("scratcher_"); });
    // The first card is level 1 and needs no ad. The game is closed on the second card, so the
    // last event carries ad_need=1 and level=2.
    EXPECT_THAT(tracked, ElementsAre("scratcher_scratchpage_uidisplay ad_need=0 level=1", "scratcher_touchoff result=1",
                                     "scratcher_scratchpage_complete ad_need=0 result=1",
                                     "scratcher_settleui_uidisplay ad_need=0 result=1 level=1",
                                     testing::StartsWith("scratcher_settleui_uiclose"),
                                     "scratcher_scratchpage_colse ad_need=1 level=2"));
}

TEST_F(ScratchJourney, AChestGivesTwoCardsAndThenClosesTheGame) {
    // Only the third of the four weights is above zero, which leaves the chest no other game to
    // choose.
    Server().SetConfigValue("RewardConfig.popConfig.popGlobal.rewardTypeProbability", Json::Array({0, 0, 1, 0}));
    LaunchToBoard();
    auto* dot = Probe::Require("Dot").Get<Lumo::DotCtrl>();
    // Puts the bubble on a dot directly, so that the test need not play until one turns up.
    SDKWrapper::BubbleMgr::Instance().Show(dot->GetNode(), dot);
    Wait(1);
    Tap("Dot/Bubble");
    WaitFor(kView);
    Wait(0.6);

    // A chest has its own count of two plays instead of the daily 50. Both cards are rubbed
    // without an unlock in between, and the second claim closes the view by itself.
    for (const char* left : {"2", "1"}) {
        EXPECT_EQ(TextOf("buttomTip/left"), left);
        RubToResult();
        Claim();
    }
    EXPECT_FALSE(IsShown(kView));
    // The mark that the game came from a chest must be gone after closing, or a later ordinary
    // opening would be taken for a chest's.
    EXPECT_FALSE(SDKWrapper::SDKArchive::ShowFromChest());
}

TEST_F(ScratchJourney, EachFailedEndBringsANewThemeWithThreeWinnersAndTheSamePrize) {
    Promise(25);
    LaunchToBoard();
    OpenGame();
    // Set after the game has opened, so that the begin request is answered normally and only the
    // end requests are lost.
    Network().Always(kEnd, Script::Drop());

    std::set<std::string> themes;
    for (std::size_t card = 1; card <= 10; ++card) {
        themes.insert(Theme());
        // The nine cells are the first children of the card. Coloured icons are winners and grey
        // ones losers, counted by sprite name: one name three times, and three other names twice
        // each, which makes 3 + 6 = 9.
        std::map<std::string, int> winners, losers;
        for (int cell = 0; cell < 9; ++cell) {
            const Image* icon = FrontCard().Child(cell)->Find<Image>("icon");
            ++(icon->IsGrey() ? losers : winners)[icon->GetSprite()->Name()];
        }
        using testing::_, testing::Pair;
        EXPECT_THAT(winners, ElementsAre(Pair(_, 3)));
        EXPECT_THAT(losers, ElementsAre(Pair(_, 2), Pair(_, 2), Pair(_, 2)));
        EXPECT_EQ(TextOf("rewardcontent"), "0.25");

        Rub();
        // Waits for the request of this very card, the first for card 1 and the tenth for card 10.
        // The pause after it gives the replacement card time to arrive before the theme is read
        // again.
        WaitUntil([&] { return Network().Sent(kEnd).size() == card; });
        Wait(1.2);
    }
    // Ten different names mean that no theme came back within ten cards. A lost end costs no play
    // either, so the counter still reads 50.
    EXPECT_EQ(themes.size(), 10u);
    EXPECT_EQ(TextOf("buttomTip/left"), "50");
    Tap("CoverPage/Root/btnclose");
    EXPECT_THAT(Heard(), ElementsAre("OnShow", "OnDestroy UserClose"));
}

TEST_F(ScratchJourney, AVideoThatDoesNotPayLeavesTheCardLocked) {
    LaunchToBoard();
    // With the video field at 1 the very first card is locked. The script has to be in place
    // before OpenGame, whose begin request it answers.
    Network().Next(kBegin, Script::Set({{"data.adv.ads.reality.video", 1}}).ForGame("scratch"));
    OpenGame();

    GetDevice().SetAdMode(AdMode::Early);
    Tap("btnunlock");
    Wait(3.5);
    EXPECT_EQ(Tracked("scratcher_scratchpage_complete"), 0);

    // With no ad to be had there is nothing to sit through, so the events are checked right after
    // the tap. The card must still be locked, since the next step unlocks it with a video that
    // pays.
    GetDevice().SetAdMode(AdMode::None);
    Tap("btnunlock");
    EXPECT_EQ(Tracked("scratcher_scratchpage_complete"), 2);

    GetDevice().SetAdMode(AdMode::Reward);
    Tap("btnunlock");
    WaitUntilGone("LockPage");
}

TEST_F(ScratchJourney, AFailedDoubleLeavesThePrizeToClaimAndTheNextCardToUnlock) {
    Promise(25);
    LaunchToBoard();
    OpenGame();
    RubToResult();
    // Only the request for the double is lost. The 25 cents were already won by the end request,
    // so the dialog must stay and let them be claimed once.
    Network().Next("/game/scratch/doubled", Script::Drop());
    TapWhenReady("btn_double");
    WaitUntil([this] { return Tracked("scratcher_settleui_double_complete") == 1; });
    Claim();
    EXPECT_NEAR(Cash(), 0.25, 1e-6);
    EXPECT_EQ(TextOf("buttomTip/left"), "49");

    TapWhenReady("btnunlock");
    WaitUntilGone("LockPage");
    EXPECT_THAT(GetDevice().PlacementsShown(), testing::Contains("scratch_video"));
    TapWhenReady("CoverPage/Root/btnclose");
    EXPECT_THAT(Heard(), ElementsAre("OnShow", "OnSettleCompleted", "OnDestroy UserClose"));
}

TEST_F(ScratchJourney, NoBlockTrapsThePlayer) {
    LaunchToBoard();
    // Answers one begin request with the given script, closes the view if it came up, and returns
    // the callbacks heard since the last call. The view must be gone whichever way the opening
    // went.
    const auto openWith = [this](Script script) {
        Network().Next(kBegin, script.ForGame("scratch"));
        Open("Scratch");
        Wait(0.7);
        if (IsShown(kView)) Tap("CoverPage/Root/btnclose");
        EXPECT_FALSE(IsShown(kView));
        return Heard();
    };
    const auto closes = testing::Contains("OnDestroy UserClose");
    EXPECT_THAT(openWith(Script::Drop()), ElementsAre("OnFailed NetError"));
    // An unreadable extension is reported as a failure, yet the game still opens and can be
    // closed. A lost request, by contrast, opens nothing.
    EXPECT_THAT(openWith(Script::Set({{"data.adv.extensions.scratch", "junk"}})),
                ElementsAre("OnFailed Unknown", "OnShow", "OnDestroy UserClose"));
    EXPECT_THAT(openWith(Script::Set({{"data.adv.extensions", nullptr}})), closes);
    // The level counts plays already used, so 51 lies one beyond the daily 50.
    EXPECT_THAT(openWith(Script::Set({{"data.adv.level", 51}})), closes);

    // An end reply without rewards must still lead to a result that can be claimed, and then to a
    // working close button.
    Network().Next(kEnd, Script::Set({{"data.adv.rewards", nullptr}}));
    OpenGame();
    RubToResult();
    Claim();
    Tap("CoverPage/Root/btnclose");
    EXPECT_THAT(Heard(), closes);
}

TEST_F(ScratchJourney, RemovedWhileItsEndIsOutItStillKeepsTheBalance) {
    Promise(25);
    LaunchToBoard();
    OpenGame();
    // The reply is kept back until Release, which leaves a gap in which the game can be removed
    // with its request still out.
    Network().Next(kEnd, Script::Real().Held());
    Rub();
    WaitUntil([this] { return !Network().Sent(kEnd).empty(); });
    TvSDK::Scratch::Remove();
    Network().Release();
    Wait(1);

    // The late reply must not bring up a dialog or report a settlement for a game that is gone.
    // The prize is still the player's, so the cached balance has to take in the 0.25.
    EXPECT_THAT(Heard(), ElementsAre("OnShow", "OnDestroy DeveloperClose"));
    EXPECT_FALSE(IsShown("BoxSettleView"));
    EXPECT_NEAR(SDKWrapper::SDKAdapter::GetCash(), 0.25, 1e-6);
}

}  // namespace

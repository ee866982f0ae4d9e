/*
 * Plays the prize wheel against a scripted server and checks that what the player sees agrees with
 * what the server awarded. The fixture swaps the server's wheel for one of another size and finds
 * the segment under the pointer from screen positions, not from the app's own bookkeeping. The
 * answer to a play also carries the wheel for the next play, so several tests look at the wheel
 * both before and after the claim.
 */
#include "core/facade/TvSDK.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "rewardgames/spin/wheel/GameWheelItem.h"
#include "sandbox/server/games/SpinGames.h"
#include "support/GameRoutes.h"
#include "support/RecordingAudio.h"
#include "support/SpinnerTest.h"

namespace {

using namespace platform;
using testing::ElementsAre;
using Torvane::SDK::GameWheelItem;

class WheelJourney : public SpinnerTest {
protected:
    // Changes the server's side only; the wheel on the screen keeps its size until an answer
    // brings the new one.
    void UseWheelOf(int segments) { Server().SetGame("roulette", std::make_shared<sandbox::WheelGame>(segments)); }
    static Node& Wheel() { return Probe::Require("Root/turnTable"); }
    static Node& Segment(int index) { return *Wheel().Child(index); }

    /// The segment whose prize is straight below the pointer and upright; -1 when there is none.
    static int UnderThePointer() {
        const Vec2 pointer = Probe::Centre(Probe::Require("Root/arraw"));
        for (const Node* segment : Wheel().Children()) {
            const Node& icon = *segment->Find("icon");
            const bool isBelow = std::abs(Probe::Centre(icon).x - pointer.x) < 1;
            // The segment directly opposite the pointer has the same x, so the icon must also be
            // upright and have a smaller y than the hub.
            if (isBelow && icon.ToWorld().yAxis.y > 0 && Probe::Centre(icon).y < Probe::Centre(Wheel()).y) {
                return segment->SiblingIndex();
            }
        }
        return -1;
    }
};

TEST_F(WheelJourney, StopsWithTheServersPrizeUnderThePointer) {
    LaunchToBoard();
    for (const int segments : {6, 8, 9}) {
        UseWheelOf(segments);
        OpenGame("Turntable");
        ASSERT_EQ(Wheel().ChildCount(), segments);
        for (const int winner : {segments - 1, 0, 2}) {
            // The id is read from the segment on the screen, so the test does not depend on the
            // order of the server's prizes.
            NextWin(Segment(winner).Get<GameWheelItem>()->Data().id);
            SpinToResult();
            EXPECT_EQ(UnderThePointer(), winner) << "of " << segments;
            Claim();
        }
        TapWhenReady("Root/btnclose");
    }
}

TEST_F(WheelJourney, PegsFlickThePointerAndTheLightsBlinkUntilItStops) {
    const auto audio = std::make_shared<RecordingAudio>();
    GetEnvironment().audio = audio;
    LaunchToBoard();
    OpenGame("Turntable");
    Tap("Root/btnspin");

    float farthest = 0;
    std::vector<std::string> lights;
    WaitUntil([&] {
        farthest = std::max(farthest, Probe::Require("Root/arraw").Angle());
        const std::string picture = Probe::Require("Root/guang").Get<Image>()->GetSprite()->Name();
        // A picture is noted only when it differs from the last one, so the list counts changes
        // and not frames.
        if (lights.empty() || lights.back() != picture) lights.push_back(picture);
        return IsShown("BoxSettleView");
    });
    // The pointer is flicked as far as 10 degrees during the spin and comes to rest at -10.
    EXPECT_NEAR(farthest, 10, 0.1);
    EXPECT_NEAR(Probe::Require("Root/arraw").Angle(), -10, 0.1);
    EXPECT_THAT(lights.size(), testing::AnyOf(5u, 6u));
    EXPECT_GT(std::ranges::count(audio->TakeHeard(), "GameWheel"), 20);
}

TEST_F(WheelJourney, ShowsTheWonPropInTheDialogAndRebuildsForAnotherSize) {
    UseWheelOf(9);
    LaunchToBoard();
    OpenGame("Turntable");
    EXPECT_EQ(Segment(8).GetBelow<Text>()->GetText(), "Gem");
    EXPECT_EQ(Segment(8).Find<Image>("bg")->GetColor(), Segment(0).Find<Image>("bg")->GetColor());

    UseWheelOf(6);
    const Json gem = Json::Object({{"id", "4"}, {"zichanleixing", 2}, {"currency", "LUCKY_SLOT"}, {"total", "1"}});
    Server().WithPlayer(
        [](sandbox::Account& player) { player.SetBalance(sandbox::Currency::Props, sandbox::Amount::Whole(1)); });
    NextRewards(Json::Array({gem}));
    SpinToResult();
    // The answer already announced a wheel of six, yet segment 8 still exists here: the old wheel
    // has to stay until the dialog is claimed, and only then is it rebuilt and turned back to 0.
    EXPECT_EQ(Probe::Require("opened/Icon").Get<Image>()->GetSprite(), Segment(8).Find<Image>("icon")->GetSprite());
    Claim();
    EXPECT_EQ(Wheel().ChildCount(), 6);
    EXPECT_EQ(Wheel().Angle(), 0);
}

TEST_F(WheelJourney, APropClaimedWithoutItsDoubleDoesNotStandInForTheNextOne) {
    const auto prop = [](const char* id) {
        return Json::Object({{"id", id}, {"zichanleixing", 2}, {"currency", "LUCKY_SLOT"}, {"total", "1"}});
    };
    const Json::Member wheel{"data.adv.extensions.roulette.rewards", Json::Array({prop("1"), prop("2")})};
    LaunchToBoard();
    Network().Next(kBegin, sandbox::Script::Set({wheel}).ForGame("roulette"));
    OpenGame("Turntable");
    // The callback shares ownership of the list, so the list stays alive even if the callback is
    // kept beyond this test's body.
    const auto awarded = std::make_shared<std::vector<int>>();
    Torvane::SDK::TvSDK::Prop::RegisterAward([awarded](int id, int) { awarded->push_back(id); });

    for (const char* id : {"1", "2"}) {
        const Json won = Json::Array({prop(id)});
        // The wheel is sent along with each result, so that both props are still on it for the
        // second play.
        Network().Next(kEnd,
                       sandbox::Script::Set(
                           {wheel, {"data.adv.rewards", won}, {"data.adv.balances", won}, {"data.adv.doubled", 1}}));
        SpinToResult();
        Claim();
    }
    EXPECT_THAT(*awarded, ElementsAre(1, 2));
}

TEST_F(WheelJourney, ConvertsItsCashPrizesOnceAndNeverItsCoins) {
    GetEnvironment().language = "id";
    LaunchToBoard();
    OpenGame("Turntable");
    SpinToResult();
    Claim();
    // This is 0.1 dollars at 15000 rupiah. The play has delivered the wheel a second time, and
    // converting an already converted prize would make it 22.5 million.
    EXPECT_EQ(Segment(0).GetBelow<Text>()->GetText(), "1.5K");
    EXPECT_EQ(Segment(1).GetBelow<Text>()->GetText(), "5K");
}

TEST_F(WheelJourney, TheWonAmountRisesClearOfTheWheelsTexts) {
    for (const std::string language : {"en", "id"}) {
        GetEnvironment().language = language;
        LaunchToBoard();
        OpenGame("Turntable");
        for (const auto& [type, currency] : {std::pair{0, "GOLD"}, std::pair{8, "USD"}}) {
            const std::string id = Segment(0).Get<GameWheelItem>()->Data().id;
            NextRewards(Json::Array(
                {Json::Object({{"id", id}, {"zichanleixing", type}, {"currency", currency}, {"total", "5"}})}));
            SpinToResult();
            WaitUntil([] { return IsShown("btn_claim") || IsShown("btn_close2"); });
            TapWhenReady(IsShown("btn_claim") ? "btn_claim" : "btn_close2");
            EXPECT_THAT(WatchAmountRise(), testing::StartsWith("+")) << language << currency;
            WaitOutResult();
        }
    }
}

TEST_F(WheelJourney, DoesNotOpenWithoutPlaysLeft) {
    LaunchToBoard();
    // A level of 50 in the opening answer stands for a player whose plays are used up.
    Network().Next(kBegin, sandbox::Script::Set({{"data.adv.level", 50}}).ForGame("roulette"));
    Open("Turntable");
    Wait(0.5);
    EXPECT_THAT(Heard(), ElementsAre("OnFailed MaxLimit"));
    EXPECT_FALSE(IsShown("GameWheelView"));
}

TEST_F(WheelJourney, ALongWheelShowsWhatItCanAndStillStopsOnThePrizeWon) {
    LaunchToBoard();
    Json rewards = Json::Array();
    for (int i = 0; i < 10'000; ++i) {
        rewards.Push(Json::Object(
            {{"id", std::to_string(1000 + i)}, {"zichanleixing", 0}, {"currency", "GOLD"}, {"total", "5"}}));
    }
    // A play's answer brings the wheel of the next one, so each play opens the long wheel anew.
    for (const auto& [won, segment] : {std::pair{"1011", 11}, {"1500", 11}, {"1002", 2}}) {
        Network().Next(kBegin, sandbox::Script::Set({{"data.adv.extensions.roulette.rewards", rewards}}));
        OpenGame("Turntable");
        ASSERT_EQ(Wheel().ChildCount(), 12);
        // The ids start at 1000, so 1011 and 1002 are prizes 11 and 2 and sit on their own
        // segments. Prize 500, with the id 1500, is beyond the twelve shown, so the last segment,
        // 11, has to take it over.
        NextWin(won);
        SpinToResult();
        EXPECT_EQ(UnderThePointer(), segment) << won;
        EXPECT_EQ(Segment(segment).Get<GameWheelItem>()->Data().id, won);
        Claim();
        TapWhenReady("Root/btnclose");
    }
    EXPECT_TRUE(log.Contains("data.adv.extensions.roulette.rewards held 10000 items; the first 1000 are kept"));
    EXPECT_TRUE(log.Contains("The wheel shows 12 of its 1000 prizes"));
}

}  // namespace

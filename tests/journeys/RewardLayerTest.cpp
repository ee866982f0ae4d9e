/*
 * Plays the game's own reward layer against the sandbox server: chests that pop from long links
 * and open into a settle, free bubbles, and the reward games that chests and milestones open. The
 * fixture fixes chance through the server's configuration, so a link yields a chest with a known
 * prize; tests change that configuration before they launch. Amounts are then compared in three
 * places: the label on screen, the server's balance and the adapter's copy. The server counts cash
 * in dollars while an Indonesian screen shows rupiah, so comparisons between them go through a
 * rate.
 */
#include "frame/delegate/ViewDelegare.h"
#include "game/adapter/Events.h"
#include "game/adapter/Features.h"
#include "game/adapter/SDKAdapter.h"
#include "game/adapter/SDKArchive.h"
#include "game/board/Grid.h"
#include "game/bubbles/FreeBubbleCtrl.h"
#include "game/bubbles/FreeBubbleMgr.h"
#include "game/config/SDKMgr.h"
#include "game/save/GameArchive.h"
#include "game/settle/DiceCtrl.h"
#include "platform/graphics/Image.h"
#include "platform/input/Input.h"
#include "platform/input/Probe.h"
#include "platform/scene/Stage.h"
#include "platform/text/Strings.h"
#include "sandbox/server/games/ChestGames.h"
#include "support/GameRoutes.h"
#include "support/GameTest.h"

using namespace SDKWrapper;
using namespace platform;
using Lumo::GameArchive;
using sandbox::AdMode;
using sandbox::Currency;
using sandbox::Script;
using testing::Contains;
using testing::ElementsAre;

namespace {

constexpr double kRupiahPerDollar = 15000;
constexpr const char* kChest = "Dot/Bubble";
constexpr const char* kClaim = "m_handleBtn";
constexpr const char* kGiveUp = "SettleView/Root/m_handleArea/SettleDouble/m_closeBtn";
constexpr const char* kCredit = "/zhanghu/jiaoyi";
constexpr const char* kSettle = kEnd;

/// The number in "+0.42" or "Rp6300.00".
double NumberIn(const std::string& text) {
    // A text without a digit makes find_first_of return npos and substr throw, so a missing amount
    // fails the test. A sign before the digits is dropped.
    return ParseDouble(text.substr(text.find_first_of("0123456789"))).value();
}

/// Every long link pops a chest, which opens into a settle of 42 cents that a video doubles.
class RewardJourney : public GameTest {
protected:
    RewardJourney() {
        Configure("popConfig.popGlobal.popProbability", 99);
        Configure("popConfig.popGlobal.rewardTypeProbability", Json::Array({1}));
        OfferStyle(SettleType::Double);
        OfferPrize(Currency::Cash);
    }

    void Configure(const std::string& path, Json value) {
        Server().SetConfigValue("RewardConfig." + path, std::move(value));
    }

    // Gives one style all the weight, so that the weighted choice can have only one outcome. The
    // style's enum value is its index, which has to stay within the four weights. Bubble chests
    // and passed levels get the same entries.
    void OfferStyle(SettleType style) {
        std::vector<Json> weights(4, 0);
        weights[static_cast<int>(style)] = 1;
        const Json entries = Json::Array({Json::Object({{"level", 99}, {"probabilitys", Json::Array(weights)}})});
        Configure("popConfig.popSettles", entries);
        Configure("passConfig.passSettles", entries);
    }

    // Equal least and most cents leave nothing to chance in the amount, and a cash share of 100 or
    // 0 fixes the currency.
    void OfferPrize(Currency currency) {
        const sandbox::ChestGame::Rules rules{
            .cashPercent = currency == Currency::Cash ? 100 : 0, .leastCents = 42, .mostCents = 42};
        Server().SetGame("plumplum", std::make_shared<sandbox::ChestGame>(rules));
    }

    /// The merged dot ends at the bottom right, under another of its power.
    void MakeLongLink() {
        // Rows are listed from the top while cells count them from the bottom, so {0, 0} to {0, 4}
        // runs along the ones in the last row and ends under the 3 that closes the row above. That
        // 3 is the merged dot's partner for a further link.
        SetBoard({{2, 4, 2, 4, 2}, {5, 3, 5, 3, 5}, {2, 4, 2, 4, 2}, {5, 3, 5, 2, 3}, {1, 1, 1, 1, 1}});
        Link({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}});
        Wait(2);
    }

    void OpenChest() {
        MakeLongLink();
        // Read before the tap, because opening the chest already pays the undoubled award:
        // CashGained() is 0.42 once the settle is up and 0.84 after a doubled claim.
        cashBefore = Server().Balance(Currency::Cash);
        Tap(kChest);
        WaitFor(kClaim);
    }

    /// The label of the next fly-in.
    double AmountFlownIn() {
        // An earlier label has to go first, or its old number would be read as the new one.
        WaitUntilGone("m_amountText");
        WaitFor("m_amountText");
        return NumberIn(TextOf("m_amountText"));
    }

    double CashGained() { return Server().Balance(Currency::Cash) - cashBefore; }

    double cashBefore = 0;
};

struct Claim {
    SettleType style;
    const char* language;
    Currency currency;
    /// In the server's units, with the discount.
    double award;
    const char* placement;
};

class SettleStyleJourney : public RewardJourney, public testing::WithParamInterface<Claim> {};

}  // namespace

TEST_P(SettleStyleJourney, TheAccountGetsWhatTheScreenPromises) {
    const Claim claim = GetParam();
    const bool converted = claim.currency == Currency::Cash && claim.language == std::string("id");
    // Only cash is converted: 0.42 promises 6300 in Indonesian, while 42000 coins stay 42000.
    const double rate = converted ? kRupiahPerDollar : 1;
    GetEnvironment().language = claim.language;
    OfferStyle(claim.style);
    OfferPrize(claim.currency);
    LaunchToBoard();
    OpenChest();
    const double settled = Server().Balance(claim.currency);
    EXPECT_NEAR(NumberIn(TextOf("m_rewardText")), claim.award * rate, 0.005);

    int multiple = claim.style == SettleType::Double ? 2 : 1;
    if (claim.style == SettleType::Countdown) {
        Wait(5.5);
        EXPECT_EQ(TextOf("m_timesText"), "x6");
        multiple = 6;
    } else if (claim.style == SettleType::Dice) {
        Tap("m_diceBtn");
        Wait(3);
        multiple = Probe::Require("m_diceCtrl").Get<DiceCtrl>()->GetNumber();
        EXPECT_GE(multiple, 4);
    }
    const double promised = NumberIn(TextOf(claim.style == SettleType::Normal ? "m_rewardText" : "m_doubleText"));
    EXPECT_NEAR(promised, claim.award * multiple * rate, 0.005);

    Tap(kClaim);
    WaitFor("m_amountObj/label/m_amountText");
    // It stands aside from the texts around the balance, but near where the money went.
    const Node& target = Probe::Require(claim.currency == Currency::Cash ? "Money/amount" : "Coin/icon");
    EXPECT_LT(Length(Probe::Centre(Probe::Require("m_amountObj")) - Probe::Centre(target)), 250);
    EXPECT_NEAR(NumberIn(WatchAmountRise()), promised, 0.005);
    // Opening paid the award and claiming pays the rest, so the award is added back. At a
    // countdown of x6, 0.12 came first and 0.60 now, which makes the promised 0.72.
    EXPECT_NEAR((Server().Balance(claim.currency) - settled + claim.award) * rate, promised, 0.005);
    const double held = claim.currency == Currency::Cash ? SDKAdapter::GetCash() : SDKAdapter::GetCoin();
    EXPECT_NEAR(held, Server().Balance(claim.currency) * rate, 0.005);
    EXPECT_EQ(Join(GetDevice().PlacementsShown(), ","), claim.placement);
    EXPECT_FALSE(IsShown(kChest));
    EXPECT_EQ(GameArchive::ChestSettleCount(), 2);
}

// Awards are the 42 cents after each style's discount: 0.12 for the countdown, 0.14 for the dice
// and the full 0.42 for the others. Coins follow at 1000 a cent, so 14000 and 42000.
INSTANTIATE_TEST_SUITE_P(Styles, SettleStyleJourney,
                         testing::Values(Claim{SettleType::Normal, "id", Currency::Cash, 0.42, ""},
                                         Claim{SettleType::Double, "en", Currency::Cash, 0.42, "plumplum_double"},
                                         Claim{SettleType::Double, "id", Currency::Cash, 0.42, "plumplum_double"},
                                         Claim{SettleType::Double, "id", Currency::Coins, 42000, "plumplum_double"},
                                         Claim{SettleType::Countdown, "en", Currency::Cash, 0.12, "plumplum_double_cd"},
                                         Claim{SettleType::Countdown, "id", Currency::Cash, 0.12, "plumplum_double_cd"},
                                         Claim{SettleType::Dice, "en", Currency::Coins, 14000, "plumplum_double_dice"},
                                         Claim{SettleType::Dice, "id", Currency::Cash, 0.14, "plumplum_double_dice"}),
                         [](const auto& test) {
                             // GoogleTest needs unique names of letters, digits and underscores.
                             // The currency is part of the name because the doubled style runs in
                             // Indonesian with both cash and coins.
                             return NameOf(test.param.style) +
                                    (test.param.currency == Currency::Cash ? "Cash_" : "Coins_") + test.param.language;
                         });

TEST_F(RewardJourney, WithoutLocalisationNothingIsConverted) {
    GetEnvironment().language = "id";
    SetSetting("TvCurrencyConfig", "enableLocalization", false);
    LaunchToBoard();
    OpenChest();
    Tap(kClaim);
    EXPECT_EQ(AmountFlownIn(), 0.84);
    EXPECT_NEAR(CashGained(), 0.84, 1e-6);
}

TEST_F(RewardJourney, AClaimSurvivesEveryFailureAndPaysOnceHoweverOftenItIsTapped) {
    LaunchToBoard();
    OpenChest();
    // Neither mode earns the doubling, and each must leave the claim button usable for the next
    // try.
    for (const AdMode mode : {AdMode::Early, AdMode::None}) {
        GetDevice().SetAdMode(mode);
        Tap(kClaim);
        Wait(4);
    }
    GetDevice().SetAdMode(AdMode::Reward);
    Network().Next(kCredit, Script::Refuse());
    Tap(kClaim);
    Wait(3);
    EXPECT_NEAR(CashGained(), 0.42, 1e-6);

    // Another view's request takes the loading overlay away while the credit is still out.
    Network().Next(kCredit, Script::Real().Held());
    Tap(kClaim);
    Wait(2);
    SDKAdapter::Increase("GOLD", 1, {}, false);
    TapWhenReady(kClaim);
    Tap(kGiveUp);
    Network().Release();
    EXPECT_EQ(AmountFlownIn(), 0.84);
    EXPECT_NEAR(CashGained(), 0.84, 1e-6);
    // Five taps on the claim but four counted: two without a reward, one refused and one held. The
    // fifth, and the tap on giving up, fall while the credit is out and do nothing.
    EXPECT_EQ(Tracked("game_doubleBox_claim"), 4);
    EXPECT_EQ(Tracked("game_doubleBox_noThanks"), 0);
}

TEST_F(RewardJourney, AnInterstitialStandsInForAVideoThatFails) {
    LaunchToBoard();
    std::string heard;
    GetDevice().SetAdMode(AdMode::Fail);
    SDKAdapter::ShowVideo(
        "video_gun", [&] { heard += "succeed "; }, [&](const auto&) { heard += "failed "; },
        [&] { heard += "reward"; });
    // Set after the video is asked for and before time runs on, so the video fails and the
    // interstitial that follows works. The caller hears success and reward, never the failure.
    GetDevice().SetAdMode(AdMode::Reward);
    Wait(3);
    EXPECT_EQ(heard, "succeed reward");
    EXPECT_THAT(GetDevice().PlacementsShown(), ElementsAre("video_gun_ins"));
}

TEST_F(RewardJourney, GivingUpKeepsTheAwardAndBringsAnInterstitialByItsCadence) {
    Configure("popConfig.popIns", Json::Object({{"beginLevel", 2}, {"interval", -1}}));
    LaunchToBoard();
    // The journal's count runs on over both rounds: the first refusal shows no interstitial and
    // the second shows one. OpenChest reads cashBefore anew, so the gain is 0.42 both times.
    for (const int interstitials : {0, 1}) {
        OpenChest();
        EXPECT_FALSE(IsShown(kGiveUp));
        TapWhenReady(kGiveUp);
        EXPECT_EQ(AmountFlownIn(), 0.42);
        EXPECT_NEAR(CashGained(), 0.42, 1e-6);
        EXPECT_EQ(GetDevice().GetJournal().interstitials, interstitials);
    }
    EXPECT_EQ(SDKArchive::AdCount(), 1);
}

TEST_F(RewardJourney, ACountdownLeftAloneClosesWithThePlainAward) {
    OfferStyle(SettleType::Countdown);
    LaunchToBoard();
    OpenChest();
    // The discount goes to the server with the settle request: 0.42 times 0.2857143 is 0.12, which
    // is what remains once the multiplier has run down to x1.
    EXPECT_THAT(Server().Requests(kSettle).back().Dump(), testing::HasSubstr("0.2857143"));
    Wait(27.5);
    EXPECT_EQ(TextOf("m_timesText"), "x1");
    EXPECT_EQ(AmountFlownIn(), 0.12);
}

TEST_F(RewardJourney, AChestWhoseSettleFailsCanBeTappedAgain) {
    LaunchToBoard();
    MakeLongLink();
    for (const Script& answer : {Script::Drop(), Script::Set({{"data.adv.rewards", Json::Array()}})}) {
        Network().Next(kSettle, answer);
        TapWhenReady(kChest);
        Wait(0.5);
    }
    EXPECT_EQ(log.Count("TvSDK--结算失败--"), 2);

    // The level's settle is out, with its overlay gone.
    Network().Next(kSettle, Script::Refuse().Held());
    SDKMgr::ShowPassView(1, {});
    SDKAdapter::Increase("GOLD", 1, {}, false);
    Wait(0.5);
    TapWhenReady(kChest);
    Network().Release();
    Wait(0.5);

    TapWhenReady(kChest);
    WaitFor(kClaim);
    // Four clicks: two on settles that fail, one while the level's settle is out, which opens
    // nothing, and the last, which opens the chest.
    EXPECT_EQ(Tracked("game_box_click"), 4);
}

TEST_F(RewardJourney, ALinkMayEndOnTheBubbleAndItsMergeOpensTheChest) {
    LaunchToBoard();
    MakeLongLink();
    // The pressed dot is the 3 above the merged one. Ending on the bubble must count as ending on
    // the dot that carries it, so the two merge and the chest opens.
    Press(app::Bot::Aim({1, 4}));
    Move(Probe::Centre(Probe::Require(kChest)));
    Release();
    WaitFor(kGiveUp);
    Tap(kClaim);
    EXPECT_EQ(AmountFlownIn(), 0.84);
    EXPECT_TRUE(BoardIsWhole());
}

TEST_F(RewardJourney, APassedLevelSettlesInItsOwnDress) {
    GetEnvironment().language = "id";
    LaunchToBoard();
    std::vector<ViewStatus> heard;
    SDKMgr::ShowPassView(1, [&](ViewStatus status) { heard.push_back(status); });
    WaitFor(kGiveUp);
    EXPECT_TRUE(IsShown("m_passReward/m_animationID"));
    EXPECT_FALSE(IsShown("m_chest"));
    Tap(kGiveUp);
    EXPECT_THAT(heard, ElementsAre(ViewStatus::showSuccess, ViewStatus::giveUp, ViewStatus::destroy));
    EXPECT_EQ(GameArchive::PopNoCount(), 1);
}

TEST_F(RewardJourney, FreeBubblesPayWhatTheyShowAndTheSeventhBringsAnInterstitial) {
    Configure("showFreeBubble", true);
    for (const std::string language : {"en", "id"}) {
        GetEnvironment().language = language;
        const double rate = language == "id" ? kRupiahPerDollar : 1;
        LaunchToBoard();
        for (Node* bubble : Probe::FindAll("FreeBubble")) bubble->Destroy();

        for (int taps = 1; taps <= 7; ++taps) {
            while (!IsShown("FreeBubble")) FreeBubbleMgr::Instance().Show(taps % 5, 5);
            const double cash = Server().Balance(Currency::Cash);
            const double coins = Server().Balance(Currency::Coins);
            Wait(1.1);
            Tap("FreeBubble");
            // A second tap on the same bubble must add nothing, or the gain would exceed the one
            // amount flown in.
            Tap("FreeBubble");
            const double shown = AmountFlownIn();
            // A bubble may pay in cash or in coins; only the cash part is converted, so the sum
            // compares with the label either way.
            const double gained =
                (Server().Balance(Currency::Cash) - cash) * rate + Server().Balance(Currency::Coins) - coins;
            // The ledger keeps millionths of a dollar.
            EXPECT_NEAR(gained, shown, 0.005 + rate * 1e-6) << language << taps;
            if (taps == 7) {
                // The seventh is worth 0.5 in cash, which reads 7500 when converted, or 500000
                // coins.
                EXPECT_THAT((std::array{0.5 * rate, 500'000.0}), Contains(shown));
            }
        }
    }
    EXPECT_THAT(GetDevice().PlacementsShown(), ElementsAre("ins_freeBubble", "ins_freeBubble"));
}

TEST_F(RewardJourney, AFreeBubbleTakesNoPressMeantForADotAndRestsClearOfTheDotsAndTheGun) {
    Configure("showFreeBubble", true);
    LaunchToBoard();
    for (Node* bubble : Probe::FindAll("FreeBubble")) bubble->Destroy();
    while (!IsShown("FreeBubble")) FreeBubbleMgr::Instance().Show(2, 5);

    const auto rectOf = [](const Node& node) { return Stage::ScreenRect(node); };
    for (int step = 0; step < 5; ++step) {
        Wait(0.15);
        Node& bubble = Probe::Require("FreeBubble");
        const Node* hit = TheInput().Raycast(Probe::Centre(bubble));
        EXPECT_FALSE(hit && hit->IsAtOrUnder(&bubble)) << "a press " << step * 0.15 << " s into its way";
    }

    Wait(0.5);
    EXPECT_NO_THROW(Probe::Aim(Probe::Require("FreeBubble")));
    const Rect gun = rectOf(Probe::Require("Gun/m_collider"));
    // Watches six seconds, not one moment, so that a drift into the gun or a dot shows.
    for (int step = 0; step < 24; ++step) {
        Wait(0.25);
        const Rect bubble = rectOf(Probe::Require("FreeBubble"));
        EXPECT_TRUE(bubble.Intersection(gun).IsEmpty()) << step;
        for (const Node* dot : Probe::FindAll("Dot")) EXPECT_TRUE(bubble.Intersection(rectOf(*dot)).IsEmpty()) << step;
    }
}

// They set off from where the dots drop in, above the tray, as when the saved board comes back after "Continue", and
// pass behind the tray.
TEST_F(RewardJourney, FreeBubblesComeIntoSightBelowTheTrayAndNeverOverADotTheBestDotOrTheMergePreview) {
    Configure("showFreeBubble", true);
    LaunchToBoard();
    for (Node* bubble : Probe::FindAll("FreeBubble")) bubble->Destroy();
    // A hundred calls over five indices leave five bubbles: a repeated index adds none.
    for (int i = 0; i < 100; ++i) FreeBubbleMgr::Instance().Show(i % 5, Lumo::SpawnHeight(Lumo::kPlayBase));
    ASSERT_EQ(Probe::FindAll("FreeBubble").size(), 5u);

    const Rect best = Stage::ScreenRect(Probe::Require("best/node/m_bestDot"));
    const Rect merge = Stage::ScreenRect(Probe::Require("link/preview/socket"));
    for (int frame = 0; frame < 70; ++frame) {
        for (const Stage::Entry& entry : TheStage().Survey()) {
            if (!entry.node->Get<Image>() || !entry.node->GetAbove<FreeBubbleCtrl>()) continue;
            // Only what can be seen counts: the image's bounds on screen, cut by its clip. A part
            // that the clip hides may lie over the best dot or the preview without failing.
            const Rect drawn = entry.placement.toScreen.Bounds(entry.placement.rect).Intersection(entry.placement.clip);
            EXPECT_TRUE(drawn.Intersection(best).IsEmpty() && drawn.Intersection(merge).IsEmpty()) << frame;
            for (const Node* dot : Probe::FindAll("Dot")) {
                EXPECT_TRUE(drawn.Intersection(Stage::ScreenRect(*dot)).IsEmpty()) << frame;
            }
        }
        Step();
    }
}

TEST_F(RewardJourney, NoFreeBubbleComesAboveTheCashCeilingInTheServersUnits) {
    GetEnvironment().language = "id";
    Configure("showFreeBubble", true);
    // 950 is the last balance that still brings bubbles. In Indonesian it shows as 14250000, so a
    // ceiling compared with converted cash would stop them in both rounds.
    for (const double cash : {950.0, 951.0}) {
        Server().SetBalance(Currency::Cash, cash);
        LaunchToBoard();
        for (int i = 0; i < 100; ++i) FreeBubbleMgr::Instance().Show(i % 5, 5);
        EXPECT_EQ(Probe::FindAll("FreeBubble").size(), cash > 950 ? 0u : 5u);
    }
}

TEST_F(RewardJourney, AChestsGameIsMarkedAsSuchOnlyWhileItIsOpen) {
    Configure("popConfig.popGlobal.rewardTypeProbability", Json::Array({0, 0, 0, 5}));
    LaunchToBoard();
    Torvane::SDK::DelegatePtr wheel;
    // Stands in for the real wheel and keeps its delegate, so the test can play the game's
    // callbacks itself. The weights above leave the fourth type as the only choice.
    Features::Instance().show[EntranceType::Turntable] = [&](const auto& delegate) { wheel = delegate; };
    MakeLongLink();

    Tap(kChest);
    ASSERT_TRUE(wheel);
    // A game that fails to open must leave the chest on the board and WheelFree true; the second
    // tap relies on it.
    wheel->OnFailed(Torvane::SDK::ResultType::NetError);
    EXPECT_FALSE(SDKArchive::ShowFromChest());
    EXPECT_TRUE(SDKArchive::WheelFree());

    Tap(kChest);
    wheel->OnShow();
    EXPECT_TRUE(SDKArchive::ShowFromChest());
    EXPECT_EQ(SDKArchive::ShowCurrent(), -1);
    EXPECT_FALSE(IsShown(kChest));
    wheel->OnDestroy(Torvane::SDK::DismissReason::UserClose);
    EXPECT_FALSE(SDKArchive::ShowFromChest());
    EXPECT_FALSE(SDKArchive::WheelFree());

    SDKArchive::SetShowFromChest(true);
    LaunchToBoard();
    EXPECT_FALSE(SDKArchive::ShowFromChest());
}

TEST_F(RewardJourney, AChestWhoseGameGrantsNoPlayStaysAndSoDoesTheGun) {
    Configure("popConfig.popGlobal.rewardLimit", 0);
    LaunchToBoard();
    MakeLongLink();
    for (const std::vector<int>& weights : {std::vector{0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}) {
        SCOPED_TRACE(testing::PrintToString(weights));
        // Edits the loaded configuration in place, so the same chest is tried with each of the
        // other three types without a new launch.
        SDKMgr::rewardConfig()->popConfig.popGlobal.rewardTypeProbability = weights;
        TapWhenReady(kChest);
        Wait(1);
        ASSERT_TRUE(IsShown(kChest));
        EXPECT_TRUE(IsShown("Gun"));
        EXPECT_FALSE(SDKArchive::ShowFromChest());
    }
    EXPECT_EQ(Tracked("game_box_click"), 3);
}

TEST_F(RewardJourney, EachMilestoneOpensItsGameOnce) {
    Configure("functionOpenConfig", Json::Object({{"sign", 7}, {"wheel", 8}, {"scratcher", 8}, {"slot", 9}}));
    Configure("sdkConfig", Json::Object({{"levelBegin", 10}, {"levelInternal", 1}}));
    LaunchToBoard();
    std::vector<std::string> opened;
    for (auto& game : Features::Instance().show) {
        game.second = [&opened, type = game.first](const auto&) { opened.push_back(NameOf(type)); };
    }
    Features::Instance().hasSignInToday = [] { return true; };
    EXPECT_TRUE(SDKMgr::ShowRewardGameBeforLayout(7)) << "takes the moment, but keeps the calendar for another day";
    Features::Instance().hasSignInToday = [] { return false; };

    std::vector<int> taken;
    // The 7 still counts here because the call above opened nothing. At 8 the wheel goes before
    // the scratcher, and from 10 on one level is left out after a game: 10 and 12 open one, 11
    // does not.
    for (const int level : {6, 7, 7, 8, 8, 9, 10, 11, 12}) {
        if (SDKMgr::ShowRewardGameBeforLayout(level)) taken.push_back(level);
    }
    EXPECT_THAT(taken, ElementsAre(7, 8, 9, 10, 12));
    EXPECT_THAT(opened, ElementsAre("SignIn", "Turntable", "Slot", "Scratcher", "Scratcher"));
}

TEST_F(RewardJourney, OnlyAViewThatCoversTheBoardCountsAsOpen) {
    LaunchToBoard();
    // Left empty until the event fires, so a missing event fails as well as a wrong one.
    std::optional<bool> empty;
    Events::onRewardViewUpdate().Add([&](bool isEmpty) { empty = isEmpty; });
    SDKAdapter::Increase("GOLD", 1, {}, /*showLoading=*/true);
    Wait(0.5);
    EXPECT_EQ(empty, true);
    SDKAdapter::Show(EntranceType::Turntable);
    Wait(0.5);
    EXPECT_EQ(empty, false);
    Quit();
}

TEST_F(RewardJourney, ABrokenConfigurationOrServerTimeLeavesTheBoardPlayable) {
    Network().Always("/user/login", Script::Set({{"data.now", "teatime"}}));
    const std::pair<const char*, Json> faults[] = {{"popConfig", Json()}, {"gunLevelConfig", "not packed"}};
    // The faults add up: popConfig is still null when the second round breaks gunLevelConfig too.
    // The login's unreadable time is there in both.
    for (const auto& [member, value] : faults) {
        Configure(member, value);
        LaunchToBoard();
        EXPECT_TRUE(SDKAdapter::SignedIn());
        MakeLongLink();
        EXPECT_FALSE(IsShown(kChest)) << member;
        EXPECT_TRUE(BoardIsWhole()) << member;
    }
    EXPECT_FALSE(SDKMgr::rewardConfig());
}

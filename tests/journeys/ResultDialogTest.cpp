/*
 * Drives the reward dialog, BoxSettleView, from a chest or a level gift until it closes, and
 * checks what the player sees against what the server books and the host is told. A test sets the
 * chest's prize and block before the dialog is reached, scripts the next network answer or ad,
 * then taps. Heard() and Events() hand over what has gathered since the last call, so an
 * expectation covers only the steps after the one before it, and their order matters.
 */
#include "core/login/LoginUserInfo.h"
#include "support/ChestTest.h"
#include "support/GameRoutes.h"

using namespace Torvane::SDK;
using namespace testing;
using sandbox::AdMode;
using sandbox::Currency;
using sandbox::Script;

namespace {

constexpr char kDouble[] = "/game/plumplum__autogame/doubled";

class ResultDialogJourney : public ChestTest {
protected:
    // Expected totals build on this 3: with a prize of 0.42 the dialog shows a balance of 3.42,
    // and a paid double leaves 3.84.
    ResultDialogJourney() { Server().SetBalance(Currency::Cash, 3); }

    // Stops at the open dialog with its double button on offer. The discarded results of Heard and
    // Take clear the opening callbacks and events, so that a test's lists begin with its own first
    // tap.
    void ReachOfferToDouble() {
        chest->block.doubled = 1;
        Start();
        ReachResult();
        Heard();
        events->Take();
    }
};

struct Display {
    const char* language;
    bool localised;
    const char* amount;
    const char* balance;
    const char* offer;
};

// GoogleTest finds this by argument type when it prints a parameter, so a failure reads
// enLocalised or idPlain instead of the struct's raw bytes.
void PrintTo(const Display& display, std::ostream* out) {
    *out << display.language << (display.localised ? "Localised" : "Plain");
}

class DoubledRewardJourney : public ResultDialogJourney, public WithParamInterface<Display> {};

TEST_P(DoubledRewardJourney, PaysTwiceTheAmountShown) {
    const Display& display = GetParam();
    GetEnvironment().language = display.language;
    SetSetting("TvCurrencyConfig", "enableLocalization", display.localised);
    ReachOfferToDouble();
    EXPECT_EQ(TextOf("opened/Icon/get"), display.amount);
    EXPECT_EQ(TextOf("opened/tip/leave"), display.balance);
    EXPECT_EQ(TextOf("btn_double"), display.offer);
    EXPECT_EQ(IsShown("Settlement_EN"), display.language == std::string("en"));
    EXPECT_NE(IsShown("Settlement_IDN"), IsShown("Settlement_EN"));
    EXPECT_FALSE(IsShown("btn_claim") || IsShown("btn_close2"));

    Tap("btn_double");
    WaitUntilGone("BoxSettleView");
    EXPECT_DOUBLE_EQ(Cash(), 3.84);
    // The stored account stays in the server's unit: 3.84 even where the dialog showed 51.3K.
    EXPECT_NEAR(LoginUserInfo::GetStoredAccount(LoginUserInfo::currency()), 3.84, 1e-6);
    EXPECT_THAT(Heard(), ElementsAre("OnDoubleCompleted", "OnDestroy SettleComplete"));
    EXPECT_THAT(Events("complex"), ElementsAre("complex_settleui_double_click", "complex_settleui_double_uidisplay",
                                               "complex_settleui_double_complete result=1"));
    EXPECT_THAT(GetDevice().PlacementsShown(), Contains("auto_double"));
}

// With localisation on, id shows amounts at 15000 to one: 0.42 becomes 6300, written 6.3K, and
// 3.42 becomes 51300, written 51.3K. With it off the numbers stay as they are, but the button's
// text is still Indonesian.
INSTANTIATE_TEST_SUITE_P(Displays, DoubledRewardJourney,
                         Values(Display{"en", true, "0.42", "3.42", "CLAIM X2"},
                                Display{"id", true, "6.3K", "51.3K", "KLAIM X2"},
                                Display{"id", false, "0.42", "3.42", "KLAIM X2"}));

TEST_F(ResultDialogJourney, AClaimOfCoinsIsFollowedByTheInterstitialThatTheServerAllows) {
    chest->prize = sandbox::Reward::Coins(500);
    chest->block.interstitialOnClaim = true;
    Server().SetBalance(Currency::Coins, 1000);
    Start();
    ReachResult();
    EXPECT_EQ(TextOf("opened/Icon/get"), "500");
    EXPECT_EQ(TextOf("opened/tip/leave"), "1.5K");
    EXPECT_FALSE(IsShown("btn_double"));

    Tap("btn_claim");
    Wait(2);
    EXPECT_EQ(Server().Balance(Currency::Coins), 1500);
    EXPECT_THAT(Heard(),
                ElementsAre("OnOpen", "OnShow", "OnSettleCompleted", "OnDestroy SettleComplete", "OnInsFinish"));
    EXPECT_THAT(Events("complex_settleui_uiclose"), SizeIs(1));
}

TEST_F(ResultDialogJourney, ADoubleCanBeTriedAgainAfterEachFailureButNotWhileItIsOut) {
    chest->block.interstitialOnClaim = true;
    ReachOfferToDouble();
    GetDevice().SetAdMode(AdMode::Early);
    Tap("btn_double");
    Wait(3);
    EXPECT_THAT(Events("complex"), ElementsAre("complex_settleui_double_click"));

    GetDevice().SetAdMode(AdMode::Fail);
    Tap("btn_double");
    Wait(3);
    EXPECT_THAT(Events("complex_settleui_double_complete"), ElementsAre(HasSubstr("result=0")));
    EXPECT_THAT(Network().Sent(kDouble), IsEmpty());

    GetDevice().SetAdMode(AdMode::Reward);
    Network().Next(kDouble, Script::Refuse().Held());
    TapWhenReady("btn_double");
    WaitUntil([&] { return !Network().Sent(kDouble).empty(); });
    // Counted while the request is held, so the video behind it is already included. The next tap
    // falls in that wait and adds no second click event.
    const int videos = Videos();
    TapWhenReady("btn_double");
    Network().Release();
    Wait(0.5);
    EXPECT_THAT(Events("complex"), ElementsAre("complex_settleui_double_click",
                                               "complex_settleui_double_complete result=0 reason=网络错误"));
    EXPECT_TRUE(IsShown("btn_close2"));

    TapWhenReady("btn_double");
    WaitUntilGone("BoxSettleView");
    EXPECT_THAT(Network().Sent(kDouble), SizeIs(2));
    // The video watched before the refusal still counts: the retry sends the second request
    // without playing another. No interstitial follows a double either, though interstitialOnClaim
    // is set.
    EXPECT_EQ(Videos(), videos);
    EXPECT_EQ(Interstitials(), 0);
    EXPECT_DOUBLE_EQ(Cash(), 3.84);
}

TEST_F(ResultDialogJourney, ADoubleThatOutlivesTheDialogIsStillBookedAndTold) {
    ReachOfferToDouble();
    Network().Next(kDouble, Script::Real().Held());
    Tap("btn_double");
    WaitUntil([&] { return !Network().Sent(kDouble).empty(); });
    TapWhenReady("btn_close2");
    Wait(0.5);
    Network().Release();
    Wait(0.5);
    // The order is the reverse of the usual one, since the answer is released only after the
    // dialog is closed. The callback and the booking must therefore not depend on the dialog being
    // alive.
    EXPECT_THAT(Heard(), ElementsAre("OnDestroy SettleComplete", "OnDoubleCompleted"));
    EXPECT_NEAR(LoginUserInfo::GetStoredAccount(LoginUserInfo::currency()), 3.84, 1e-6);
}

TEST_F(ResultDialogJourney, ADoubledPropIsAwardedTwiceAndStaysTheSameProp) {
    chest->prize = {Currency::Props, sandbox::Amount::Whole(3)};
    chest->block.doubled = 1;
    Start();
    const auto awards = std::make_shared<std::vector<std::pair<int, int>>>();
    TvSDK::Prop::RegisterAward([awards](int id, int count) { awards->emplace_back(id, count); });
    ReachResult();
    EXPECT_FALSE(IsShown("opened/tip"));
    Tap("btn_double");
    WaitUntilGone("BoxSettleView");
    ASSERT_THAT(*awards, SizeIs(2));
    // Two separate awards of 3 are expected, not one of 6, both under the first award's id.
    EXPECT_THAT(*awards, Each(Pair(awards->front().first, 3)));
}

TEST_F(ResultDialogJourney, AnswersWithoutAUsableRewardCanStillBeClosed) {
    Start();
    // One answer offers a double but has no rewards; the other has a total that is no number and
    // lacks balances. Both must come out as 0 with btn_claim, not the double button, as the way
    // out.
    const std::vector<platform::Json::Member> damages[] = {
        {{"data.adv.rewards", nullptr}, {"data.adv.doubled", 1}},
        {{"data.adv.rewards.0.total", "nan"}, {"data.adv.balances", nullptr}, {"data.adv.ads.reality", nullptr}}};
    for (const auto& damage : damages) {
        Network().Next(kEnd, Script::Set(damage));
        ReachResult();
        EXPECT_EQ(TextOf("opened/Icon/get"), "0");
        Tap("btn_claim");
        EXPECT_THAT(Heard(), Contains("OnDestroy SettleComplete"));
    }
}

TEST_F(ResultDialogJourney, ALevelGiftOfAPropReachesTheHostOnce) {
    Server().SetGame("grading", chest);
    chest->prize = {Currency::Props, sandbox::Amount::Whole(3)};
    Start();
    const auto awards = std::make_shared<int>();
    TvSDK::Prop::RegisterAward([awards](int, int) { ++*awards; });
    const auto awardsOfAGift = [&](bool showSettleView) {
        TvSDK::LevelGift::FetchLevelGiftAward("", 10, {}, showSettleView);
        Wait(0.5);
        // Returns the count and sets it back to 0, so each call reports its own awards alone.
        return std::exchange(*awards, 0);
    };
    EXPECT_EQ(awardsOfAGift(false), 1);
    EXPECT_EQ(awardsOfAGift(true), 1);

    Network().Next(kEnd, Script::Set({{"data.adv.balances", platform::Json::Array({})}}));
    EXPECT_EQ(awardsOfAGift(true), 1) << "without a balance the dialog shows no prop";
}

TEST_F(ResultDialogJourney, ALevelGiftIsListedShownAndPaidOnceAndAskingAgainTellsTheSame) {
    Start();
    const auto outcomes = std::make_shared<std::vector<bool>>();
    const auto note = [outcomes](bool success, const std::string&) { outcomes->push_back(success); };
    TvSDK::LevelGift::FetchLevelGiftAward("forest", 10, note, /*showSettleView=*/true);
    WaitFor("BoxSettleView");
    EXPECT_EQ(TextOf("opened/Icon/get"), "0.5");
    TapWhenReady("btn_close2");

    const auto gifts = std::make_shared<GameLevel>();
    TvSDK::LevelGift::FetchLevelGiftAward("forest", 10, note, /*showSettleView=*/true);
    TvSDK::LevelGift::FetchLevelGiftInfo("forest",
                                         [gifts](bool, const std::string&, const auto& all) { *gifts = all; });
    Wait(1);
    EXPECT_THAT(*outcomes, ElementsAre(true, true));
    EXPECT_EQ(TextOf("opened/Icon/get"), "0.5");
    // Two requests for level 10 but one payment: 3 + 0.5.
    EXPECT_DOUBLE_EQ(Cash(), 3.5);
    ASSERT_THAT(*gifts, Not(IsEmpty()));
    for (const TvLevelGift& gift : *gifts) EXPECT_EQ(gift.taked, gift.level == 10);
}

}  // namespace

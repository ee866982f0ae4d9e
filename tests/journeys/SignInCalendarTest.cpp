/*
 * Follows the seven-day sign-in calendar through launches, claims, doubles and failures. A test
 * sets how many days are signed, launches, claims with getBtn or doubleBtn, and takes the amount
 * from the result dialog. The outcome is compared in several places: the calendar's own marks, the
 * server's balance and the balance held by the game. Days pass only through Skip, so restarts and
 * day changes are under the test's control.
 */
#include "core/ads/AdAdapter.h"
#include "core/facade/TvSDK.h"
#include "game/adapter/SDKAdapter.h"
#include "platform/graphics/Text.h"
#include "platform/input/Probe.h"
#include "platform/ui/Button.h"
#include "support/GameRoutes.h"
#include "support/GameTest.h"

namespace {

using namespace platform;
using namespace Torvane::SDK;
using sandbox::AdMode;
using sandbox::Currency;
using sandbox::Script;
using SDKWrapper::SDKAdapter;
using testing::ElementsAre;

constexpr char kCredit[] = "/zhanghu/jiaoyi";
constexpr char kView[] = "GameSignInView";
constexpr char kClose[] = "GameSignInView/Root/btnClose";

class SignInCalendarJourney : public GameTest {
protected:
    /// The calendar has opened by itself.
    void LaunchOnDay(int day) {
        // The day before must be the last one signed, so that the given day is due. A failed
        // ASSERT here leaves only this helper and not the test that called it.
        SetSignedDays(day - 1);
        LaunchToBoard();
        ASSERT_TRUE(IsShown(kView));
    }

    /// One letter for each day: claimed, due or ahead.
    static std::string Calendar() {
        // The tick is looked at first, so a claimed day gives x even if its light is on. With two
        // days claimed and the third due the result is "xxo....".
        std::string days;
        for (const Node* day : Probe::Require("Root/days").Children()) {
            days += day->Find("lutip")->IsActive() ? 'x' : day->Find("light")->IsActive() ? 'o' : '.';
        }
        return days;
    }

    /// Claims in the result dialog, and gives the amount that it showed.
    std::string TakeResult() {
        WaitUntil([] { return IsShown("btn_claim") || IsShown("btn_close2"); });
        // Read before the tap, because the dialog may be gone after it.
        std::string amount = TextOf("Icon/get");
        TapWhenReady(IsShown("btn_claim") ? "btn_claim" : "btn_close2");
        return amount;
    }

    double Cash() { return Server().Balance(Currency::Cash); }
};

TEST_F(SignInCalendarJourney, TheButtonAsksOnceWhileItsRequestIsOut) {
    SetSignedDays(0);
    // Refusing the begin requests during launch leaves the game without a calendar, so that the
    // button has to ask for one. The scripts are then cleared, and the delay keeps that request
    // out while the three taps fall.
    Network().Always(kBegin, Script::Refuse().ForGame("checkin"));
    LaunchToBoard();
    Network().ClearScripts();
    SetLatency(2);
    // The launch has already sent begin requests, so only the increase counts.
    const std::size_t before = Network().Sent(kBegin).size();
    for (int tap = 0; tap < 3; ++tap) Tap("TvSignInView/mBtn");
    EXPECT_EQ(Network().Sent(kBegin).size(), before + 1);

    // The button must work again once the request has been answered and the calendar closed.
    TapWhenReady(kClose);
    TapWhenReady("TvSignInView/mBtn");
    WaitFor(kView);
}

TEST_F(SignInCalendarJourney, SevenDaysAcrossRestartsWithADoubleAndTheChest) {
    SetSignedDays(0);
    // The third day is claimed with a double, so 0.8 is twice 0.4. The others are single amounts.
    const std::string amounts[] = {"0.2", "0.3", "0.8", "0.5", "0.6", "0.8"};
    for (int day = 1; day <= 6; ++day) {
        SCOPED_TRACE(day);
        LaunchToBoard();
        // On day 3 this expects two x, one o and four dots. The string is seven long on each of
        // the days.
        EXPECT_EQ(Calendar(), std::string(day - 1, 'x') + 'o' + std::string(7 - day, '.'));
        EXPECT_TRUE(IsShown("mBtn/mPoint"));
        TapWhenReady(day == 3 ? "doubleBtn" : "getBtn");
        EXPECT_EQ(TakeResult(), amounts[day - 1]);
        EXPECT_FALSE(IsShown(kView) || IsShown("mBtn/mPoint"));
        EXPECT_EQ(TvSDK::SignIn::HasSignInDays(), day);
        EXPECT_NEAR(SDKAdapter::GetCash(), Cash(), 1e-6);
        Quit();
        // The day passes while the game is shut, so the next launch has to find the new day by
        // itself.
        Skip(24 * 3600);
    }

    LaunchToBoard();
    std::vector<bool> completions;
    TvSDK::SignIn::RegeistSignInComplete([&](bool complete) { completions.push_back(complete); });
    Wait(0.2);
    TapWhenReady("getBtn");
    EXPECT_EQ(TakeResult(), "1.5");
    // One false comes before the two reports of success. Listeners have to bear hearing success
    // twice for the same claim.
    EXPECT_THAT(completions, ElementsAre(false, true, true));
    // After the seventh claim the calendar stays open with all days ticked, whereas the first six
    // claims closed it.
    EXPECT_EQ(Calendar(), "xxxxxxx");
    EXPECT_FALSE(IsShown("getBtn") || IsShown("TvSignInView/mBtn"));
    TapWhenReady(kClose);

    Quit();
    Skip(24 * 3600);
    LaunchToBoard();
    EXPECT_FALSE(IsShown(kView) || IsShown("TvSignInView/mBtn"));
    EXPECT_EQ(TvSDK::SignIn::HasSignInDays(), 7);
    // The six amounts add up to 3.2, and the chest's 1.5 makes 4.7. Server and game must agree on
    // it.
    EXPECT_NEAR(Cash(), 4.7, 1e-6);
    EXPECT_NEAR(SDKAdapter::GetCash(), 4.7, 1e-6);
}

TEST_F(SignInCalendarJourney, AClaimedDayIsShownFromTheHeldBlockAndDoesNotOpenByItself) {
    LaunchOnDay(3);
    Open("SignIn");
    TapWhenReady("getBtn");
    TakeResult();
    EXPECT_THAT(Heard(), ElementsAre("OnShow", "OnSettleCompleted", "OnDestroy UserClose"));
    EXPECT_FALSE(AdAdapter::bannerPlaying());
    EXPECT_EQ(Tracked("Checkin_3day_request_suc"), 1);

    // From here on no begin request may go out: the calendar shown after the claim comes from the
    // block already held.
    const std::size_t begins = Network().Sent(kBegin).size();
    TapWhenReady("TvSignInView/mBtn");
    EXPECT_EQ(Calendar(), "xxx....");
    EXPECT_FALSE(IsShown("getBtn") || IsShown("doubleBtn"));
    EXPECT_EQ(Network().Sent(kBegin).size(), begins);

    LaunchToBoard();
    EXPECT_FALSE(IsShown(kView));
}

TEST_F(SignInCalendarJourney, OnlyCashGoesThroughTheExchangeRate) {
    GetEnvironment().language = "id";
    // The awards are numbered from 0, so index 6 is the seventh day. With this field at 0 its 1.5
    // is shown as it is, while the first day's 0.2 dollars go through the rate of 15,000 and read
    // 3000.0.
    Network().Always(kBegin,
                     Script::Set({{"data.adv.extensions.checkin.awards.6.zichanleixing", 0}}).ForGame("checkin"));
    LaunchOnDay(1);
    EXPECT_EQ(TextOf("days/day/cash"), "1.5");
    EXPECT_EQ(Probe::FindAll("days/day/cash").front()->Get<Text>()->GetText(), "3000.0");

    TapWhenReady("doubleBtn");
    // The double of 0.2 dollars is 0.4, and 0.4 times 15,000 is 6,000.
    EXPECT_EQ(TakeResult(), "6K");
    EXPECT_NEAR(Cash(), 0.4, 1e-6);

    Quit();
    Skip(24 * 3600);
    LaunchToBoard();
    // The end reply now grants 500 coins. Doubled they read 1K with no rate applied, and the
    // separate credit request carries only the second 500.
    const Json coins = Json::Object({{"zichanleixing", 0}, {"currency", "GOLD"}, {"total", "500"}});
    Network().Next(kEnd, Script::Set({{"data.adv.rewards.0", coins}}));
    TapWhenReady("doubleBtn");
    EXPECT_EQ(TakeResult(), "1K");
    EXPECT_EQ(Server().Requests(kCredit).back()["total"].AsInt(), 500);
}

TEST_F(SignInCalendarJourney, EveryFailureGivesTheButtonsBack) {
    LaunchOnDay(2);
    // Neither a video left early nor a missing one claims the day. Both count as requests but not
    // as failed ones, so after the lost end call there are three requests and one failure.
    for (const AdMode mode : {AdMode::Early, AdMode::None}) {
        GetDevice().SetAdMode(mode);
        TapWhenReady("doubleBtn");
        Wait(3.5);
    }
    Network().Next(kEnd, Script::Drop());
    Tap("getBtn");
    Wait(0.5);
    EXPECT_EQ(Tracked("Checkin_2day_request"), 3);
    EXPECT_EQ(Tracked("Checkin_2day_request_failed"), 1);
    EXPECT_EQ(Calendar(), "xo.....");

    // The day is claimed although its double is not.
    GetDevice().SetAdMode(AdMode::Reward);
    // Here the end call succeeds and only the credit for the double is refused. The single 0.3
    // stays paid and the day is ticked, but no dialog claims a doubled amount.
    Network().Next(kCredit, Script::Refuse());
    TapWhenReady("doubleBtn");
    WaitUntil([this] { return Tracked("Checkin_2day_request_failed") == 2; });
    EXPECT_EQ(Calendar(), "xx.....");
    EXPECT_FALSE(IsShown("BoxSettleView"));
    EXPECT_NEAR(Cash(), 0.3, 1e-6);
    TapWhenReady(kClose);
}

TEST_F(SignInCalendarJourney, ADoubleIsPaidOnceEvenIfTheCalendarIsRemovedAndReopened) {
    LaunchOnDay(1);
    // Holds the end reply, so that the calendar can be removed, reopened and removed again while
    // the claim is still undecided.
    Network().Next(kEnd, Script::Real().Held());
    TapWhenReady("doubleBtn");
    WaitUntil([this] { return !Network().Sent(kEnd).empty(); });
    TvSDK::SignIn::Remove();
    Open("SignIn");
    // Calls the handler directly, which gets past whatever would stop a real tap. The claim
    // already out must keep a second end request from being sent.
    Probe::Require("getBtn").Get<Button>()->onClick();
    TvSDK::SignIn::Remove();
    Network().Release();

    // The result still appears after the release although no calendar is open, and it pays twice
    // 0.2 just once.
    EXPECT_EQ(TakeResult(), "0.4");
    EXPECT_EQ(Network().Sent(kEnd).size(), 1u);
    EXPECT_NEAR(Cash(), 0.4, 1e-6);
}

TEST_F(SignInCalendarJourney, WithoutACalendarNothingOpens) {
    SetSignedDays(0);
    Network().Always(kBegin, Script::Drop().ForGame("checkin"));
    LaunchToBoard();
    // Without a calendar the answer is that today is signed, so callers have nothing to prompt
    // for.
    EXPECT_TRUE(TvSDK::SignIn::HasSignInToday());

    // An unreadable block and a lost request have to look the same to the opener: one NetError
    // each and no window.
    Network().Next(kBegin, Script::Set({{"data.adv.extensions", "junk"}}).ForGame("checkin"));
    for (int opening = 0; opening < 2; ++opening) {
        Open("SignIn");
        Wait(0.5);
        EXPECT_THAT(Heard(), ElementsAre("OnFailed NetError"));
    }
    Network().ClearScripts();
    Open("SignIn");
    WaitFor(kView);
}

}  // namespace

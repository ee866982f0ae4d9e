/*
 * Checks that a request which changes the ledger, but whose answer comes after the client has
 * given up, counts once and is shown rightly in the end. The sandbox server does the work while
 * the answer is delayed, so the ledger moves before the client knows of it. A repeat carries the
 * same "rid" as the lost request, and a new errand carries a new one. The errands share one
 * parameterised journey: arrange, act, wait out the answer, repeat, then compare ledger, screen
 * and ids. Four other journeys cover sign-ins, balances learnt later, overtaken answers and level
 * prizes.
 */
#include "core/facade/TvSDK.h"
#include "core/login/LoginUserInfo.h"
#include "frame/currency/Exchange.h"
#include "frame/util/StaticCategory.h"
#include "game/config/SDKMgr.h"
#include "platform/text/Numbers.h"
#include "support/CashOutTest.h"
#include "support/ChestTest.h"
#include "support/GameRoutes.h"

namespace {

using namespace Torvane::SDK;
using namespace testing;
using sandbox::Currency;
using sandbox::Script;

/// Past the client's time-out of 10 seconds.
constexpr double kLate = 12;
constexpr char kAccepted[] = "Successfully,Please wait 7 working days.";

/// What the ledger holds of the player's.
struct Books {
    double cash = 0;
    double coins = 0;
    std::size_t withdrawals = 0;
    std::int64_t signIns = 0;

    bool operator==(const Books&) const = default;
    friend void PrintTo(const Books& books, std::ostream* out) {
        *out << "cash " << books.cash << ", coins " << books.coins << ", withdrawals " << books.withdrawals
             << ", sign-ins " << books.signIns;
    }
};

class LateAnswerJourney : public CashOutTest {
protected:
    LateAnswerJourney() {
        // One chest serves all the entrance codes, so a change made through `chest` applies to
        // whichever entrance opens.
        for (const char* code : kChestEntranceCodes) Server().SetGame(code, chest);
    }

    Books Ledger() {
        Books books{.cash = Server().Balance(Currency::Cash),
                    .coins = Server().Balance(Currency::Coins),
                    .withdrawals = Server().Withdrawals().size()};
        Server().WithPlayer([&](sandbox::Account& account) { books.signIns = account.Number("signIn.count"); });
        return books;
    }

    /// The widget's amounts, and what the ledger's would read as.
    std::pair<std::string, std::string> WidgetAndLedger(std::string_view part, Currency currency, int assetType) {
        const std::string due = StaticCategory::NumberToUnit(
            platform::NumberText(Exchange::ToDisplay(Server().Balance(currency), assetType)), 1);
        std::string shown = TextOf(std::string("TvBalanceView/") + std::string(part) + "/amount");
        // Drops the currency sign: "$3.84" becomes "3.84". A text without a digit is erased whole,
        // and the comparison then fails.
        shown.erase(0, shown.find_first_of("0123456789"));
        return {shown, due};
    }

    void ExpectTheWidgetShowsTheLedger() {
        const auto [cash, cashDue] = WidgetAndLedger("Money", Currency::Cash, AssetType::kCash);
        EXPECT_EQ(cash, cashDue) << "cash";
        const auto [coins, coinsDue] = WidgetAndLedger("Coin", Currency::Coins, AssetType::kCoins);
        EXPECT_EQ(coins, coinsDue) << "coins";
    }

    /// The "rid" of each request to that path.
    std::vector<std::string> RidsOf(std::string_view pattern) {
        // In the order sent; a request without the header adds nothing, so the size of the list
        // also tells whether the id was there.
        std::vector<std::string> rids;
        for (const platform::WebRequest& request : Network().Sent(pattern)) {
            for (const auto& [name, value] : request.headers) {
                if (name == "rid") rids.push_back(value);
            }
        }
        return rids;
    }

    std::shared_ptr<FixedChest> chest = std::make_shared<FixedChest>();

public:
    // The steps of the errands.

    void OpenTheAutomaticChest() {
        StartWith(3);
        Wait(1);
        Open("PopGame");
    }
    void TapFree() { TapWhenReady("btn_free"); }
    void TapTheChest() { TapWhenReady("boxroot/box"); }
    /// Takes the prize, as the player would.
    std::string ChestPrize() {
        WaitFor("BoxSettleView");
        std::string prize = TextOf("opened/Icon/get");
        TapWhenReady("btn_claim");
        WaitUntilGone("BoxSettleView");
        return prize;
    }

    void OpenAPrizeToDouble() {
        chest->block.doubled = 1;
        OpenTheAutomaticChest();
        TapFree();
        WaitFor("BoxSettleView");
        Wait(0.5);
    }
    void TapDouble() { TapWhenReady("btn_double"); }
    std::string DoubledCash() {
        // Read off the widget, so the sign stays: 3 at the start, 0.42 from the chest and 0.42 for
        // the double make "$3.84".
        WaitUntilGone("BoxSettleView");
        return TextOf("TvBalanceView/Money/amount");
    }

    void OpenTheFirstDayOfTheCalendar() {
        // Goes before the launch, since the calendar opens by itself during it.
        SetSignedDays(0);
        StartWith(3);
        WaitFor("GameSignInView");
    }
    void TapClaim() { TapWhenReady("getBtn"); }
    std::string ClaimedPrize() {
        // The view may end in either button, so both are awaited and the one shown is tapped. The
        // prize is read first, while its view is still there.
        WaitUntil([] { return IsShown("btn_claim") || IsShown("btn_close2"); });
        std::string prize = TextOf("Icon/get");
        TapWhenReady(IsShown("btn_claim") ? "btn_claim" : "btn_close2");
        Wait(2);
        return prize;
    }

    void OpenTheCashOut() {
        StartWith(7);
        OpenWindow({"0", "1"});
    }
    void AskForTheFirstTier() {
        TapCard("oriMoneyItem");
        TypeAccount(kAccount);
        TapWhenReady("withdrawBtn");
    }
    void TapWithdraw() { TapWhenReady("withdrawBtn"); }
    std::string WithdrawalOutcome() {
        WaitUntilGone(kAccountWindow);
        return Toast();
    }
};

/// One thing that a player does whose answer can come too late.
struct Errand {
    using Step = void (LateAnswerJourney::*)();
    // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    /// The request whose first answer comes late.
    const char* pattern;
    /// Launches, and comes to where the player does it.
    Step arrange;
    /// The taps that send the request, and those that the player repeats it with after the failure.
    Step act;
    // Can differ from `act`: the chest is first opened with the free button, but is tapped itself
    // the second time.
    Step repeat;
    /// What the screen shows of the outcome, once it has come.
    std::string (LateAnswerJourney::*outcome)();
    std::string expected;

    friend void PrintTo(const Errand& errand, std::ostream* out) { *out << errand.name; }
};

class LateAnswerErrandJourney : public LateAnswerJourney, public WithParamInterface<Errand> {};

TEST_P(LateAnswerErrandJourney, TheRepeatShowsTheFirstOutcomeAndTheLedgerChangesOnce) {
    const Errand& errand = GetParam();
    (this->*errand.arrange)();
    // Taken after `arrange`, so the launch's own sign-in is already counted and the difference is
    // the errand's alone.
    const Books before = Ledger();
    // The server does the work, but the answer takes 12 seconds, 2 more than the client waits.
    // Queued after `arrange`, or a matching request of the launch could use it up.
    Network().Next(errand.pattern, Script::Real().After(kLate));
    (this->*errand.act)();
    Wait(kLate + 1);
    const Books paid = Ledger();
    EXPECT_NE(paid, before);

    (this->*errand.repeat)();
    EXPECT_EQ((this->*errand.outcome)(), errand.expected);
    EXPECT_EQ(Ledger(), paid);
    ExpectTheWidgetShowsTheLedger();
    const std::vector<std::string> rids = RidsOf(errand.pattern);
    // Asserted, as the lines below index the list. The shared id is what lets the repeat be told
    // from a new errand.
    ASSERT_EQ(rids.size(), 2u);
    EXPECT_EQ(rids[0], rids[1]);

    LaunchToBoard();
    // A launch counts as a further sign-in and must change nothing else, neither paying the errand
    // again nor taking it back.
    Books signedInAgain = paid;
    ++signedInAgain.signIns;
    EXPECT_EQ(Ledger(), signedInAgain);
    ExpectTheWidgetShowsTheLedger();
}

TEST_F(LateAnswerJourney, ASignInWhoseAnswerIsLateIsSentAgainAndCountedOnce) {
    Server().SetBalance(Currency::Cash, 3);
    Network().Next("/user/login", Script::Real().After(kLate));
    LaunchToBoard();
    const std::vector<std::string> rids = RidsOf("/user/login");
    ASSERT_EQ(rids.size(), 2u);
    EXPECT_EQ(rids[0], rids[1]);
    EXPECT_EQ(Ledger().signIns, 1);
    // The strategy hears how often the player has signed in, and offers the gift of the second sign-in only then.
    EXPECT_EQ(Server().Requests("/ab").back()["extensions"]["sign_ins"].AsInt(), 1);
    ExpectTheWidgetShowsTheLedger();

    LaunchToBoard();
    EXPECT_EQ(Ledger().signIns, 2);
    EXPECT_NE(RidsOf("/user/login").back(), rids[0]);
    ExpectTheWidgetShowsTheLedger();
}

TEST_F(LateAnswerJourney, WhatALateAnswerPaidIsShownByTheNextAnswer) {
    OpenTheAutomaticChest();
    Network().Next(kEnd, Script::Real().After(kLate));
    TapFree();
    Wait(kLate + 1);
    // Leaves without a repeat, so the client has had no answer that tells of the 0.42.
    TapWhenReady("BoxGameView/Root/btn_close");
    WaitUntilGone("BoxGameView");

    // A withdrawal's answer has no balances.
    OpenWindow({"0", "1"});
    AskForTheFirstTier();
    EXPECT_EQ(WithdrawalOutcome(), kAccepted);
    Wait(1);
    // 3 at the start, plus the 0.42 whose answer came too late, less the 3 withdrawn.
    EXPECT_DOUBLE_EQ(Server().Balance(Currency::Cash), 0.42);
    ExpectTheWidgetShowsTheLedger();
}

TEST_F(LateAnswerJourney, AnAnswerThatIsOvertakenTakesNoBalanceBack) {
    StartWith(3);
    Network().Next("/zhanghu/jiaoyi", Script::Real().Held());
    TvSDK::Withdraw::AccountPay(eCurrency::USD, 0.5f, nullptr);
    TvSDK::Withdraw::AccountPay(eCurrency::USD, 1, nullptr);
    Wait(0.5);
    Network().Release();
    Wait(0.5);
    // 3 less 0.5 less 1. The answer to the first payment arrives last; if it reported 2.5 and were
    // believed, the widget would go back to that.
    EXPECT_DOUBLE_EQ(Server().Balance(Currency::Cash), 1.5);
    EXPECT_NEAR(LoginUserInfo::GetStoredAccount(LoginUserInfo::currency()), 1.5, 1e-6);
    ExpectTheWidgetShowsTheLedger();
}

TEST_F(LateAnswerJourney, EachLevelsPrizeIsANewRequestThoughTheOneBeforeWasLost) {
    StartWith(3);
    Network().Next(kEnd, Script::Real().After(kLate).ForGame("plumplum__pass"));
    std::vector<double> cash{Server().Balance(Currency::Cash)};
    // The first level is settled alike each time, so the two asks are alike too.
    for (const int level : {1, 1}) {
        SDKWrapper::SDKMgr::ShowPassView(level, nullptr);
        Wait(kLate + 1);
        cash.push_back(Server().Balance(Currency::Cash));
    }
    EXPECT_GT(cash[1], cash[0]);
    EXPECT_GT(cash[2], cash[1]) << "the second level's prize was taken for a repeat of the first";
    const std::vector<std::string> rids = RidsOf(kEnd);
    // Guards the subtraction below, which would wrap round on a shorter list. The last two ids
    // belong to the two prizes, and here they must differ although the asks are alike.
    ASSERT_GE(rids.size(), 2u);
    EXPECT_NE(rids[rids.size() - 2], rids.back());
}

// Takes the addresses of the fixture's steps from outside the class, which is why those are
// public.
const Errand kErrands[] = {
    {"ChestEnd", kEnd, &LateAnswerJourney::OpenTheAutomaticChest, &LateAnswerJourney::TapFree,
     &LateAnswerJourney::TapTheChest, &LateAnswerJourney::ChestPrize, "0.42"},
    {"Double", "/game/plumplum__autogame/doubled", &LateAnswerJourney::OpenAPrizeToDouble,
     &LateAnswerJourney::TapDouble, &LateAnswerJourney::TapDouble, &LateAnswerJourney::DoubledCash, "$3.84"},
    {"CalendarDay", kEnd, &LateAnswerJourney::OpenTheFirstDayOfTheCalendar, &LateAnswerJourney::TapClaim,
     &LateAnswerJourney::TapClaim, &LateAnswerJourney::ClaimedPrize, "0.2"},
    {"Withdrawal", "POST /zhanghu/qiafan", &LateAnswerJourney::OpenTheCashOut, &LateAnswerJourney::AskForTheFirstTier,
     &LateAnswerJourney::TapWithdraw, &LateAnswerJourney::WithdrawalOutcome, kAccepted},
};

INSTANTIATE_TEST_SUITE_P(Errands, LateAnswerErrandJourney, ValuesIn(kErrands),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

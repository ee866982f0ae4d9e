/*
 * Follows a withdrawal from the choice of a card through the account form to the server's answer,
 * the balance and the history. The fixture opens the window with a recording delegate, so each
 * test can compare what the caller was told, what was sent, what the server booked and what the
 * screen shows. Answers are often held, dropped or replaced to bring about late, missing and odd
 * data. Such scripts are queued before the action that sends the request, and recorded events and
 * callbacks are emptied as they are read.
 */
#include "cashout/withdraw/TvWithdrawController.h"
#include "core/facade/TvSDK.h"
#include "core/login/LoginUserInfo.h"
#include "platform/graphics/Image.h"
#include "platform/input/Probe.h"
#include "platform/runtime/Runtime.h"
#include "sandbox/server/games/ChestGames.h"
#include "sandbox/server/routes/WalletRoutes.h"
#include "support/CashOutTest.h"

namespace {

using namespace Torvane::SDK;
using platform::Json;
using sandbox::Currency;
using sandbox::Script;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Applying and reading the history share one path and differ in the method alone, so the method
// has to be part of these patterns.
constexpr char kApply[] = "POST /zhanghu/qiafan";
constexpr char kApplyFixed[] = "POST /zhanghu/gudingqiafan";
constexpr char kHistory[] = "GET /zhanghu/qiafan";
constexpr char kTiers[] = "/zhanghu/qiaduoshaofan";
constexpr char kAccepted[] = "Successfully,Please wait 7 working days.";
constexpr char kNetworkError[] = "Network error,please try again later.";

struct Caller final : RequestDelegate {
    void OnBegin() override { heard.emplace_back("OnBegin"); }
    void OnSuccess() override { heard.emplace_back("OnSuccess"); }
    void OnFailed(const std::string& errMsg) override { heard.push_back("OnFailed " + errMsg); }

    std::vector<std::string> heard;
};

Script Data(std::string_view json) {
    return Script::Data(Json::Parse(json).value());
}

class WithdrawJourney : public CashOutTest {
protected:
    void OpenFor(int type, float amount = 1) {
        TvWithdrawController::Show(type, amount, caller);
        Wait(0.5);
    }

    void Submit(std::string_view card) {
        TapCard(card);
        TypeAccount(kAccount);
        Tap("withdrawBtn");
    }

    // Reading empties the record, so each check sees only the callbacks that came since the check
    // before it.
    Texts CallerHeard() { return std::exchange(caller->heard, {}); }
    static std::string ShownCash() { return TextOf("TvBalanceView/Money/amount"); }

    std::shared_ptr<Caller> caller = std::make_shared<Caller>();
};

struct Locale {
    const char* language;
    const char* before;
    const char* after;
    const char* tabAfter;
    // The sum as the request carries it, in the currency of the language: 3 dollars are sent as
    // 45000 in rupiah.
    double sentTotal;

    // GoogleTest finds this overload by itself and prints the language instead of the raw bytes of
    // the row.
    friend void PrintTo(const Locale& locale, std::ostream* out) { *out << locale.language; }
};

class WithdrawLocaleJourney : public WithdrawJourney, public testing::WithParamInterface<Locale> {};

INSTANTIATE_TEST_SUITE_P(In, WithdrawLocaleJourney,
                         testing::Values(Locale{"en", "$3.84", "$0.84", "$ 0.84", 3},
                                         Locale{"id", "Rp57.6K", "Rp12.6K", "Rp 12.6K", 45000}),
                         [](const auto& row) { return row.param.language; });

TEST_P(WithdrawLocaleJourney, TenTapsOnASlowNetworkWithdrawOnce) {
    GetEnvironment().language = GetParam().language;
    // Equal limits make the chest pay exactly 0.42. The balance goes from 3.42 to 3.84 and, after
    // the 3 dollars are withdrawn, to 0.84; at 15000 rupiah these are 57.6K and 12.6K.
    const sandbox::ChestGame::Rules chest{.leastCents = 42, .mostCents = 42, .videoEvery = 0};
    Server().SetGame("plumplum__pass", std::make_shared<sandbox::ChestGame>(chest));
    StartWith(3.42);
    Open("Pass");
    TapWhenReady("btn_free");
    TapWhenReady("btn_close2");
    Wait(3);
    EXPECT_EQ(ShownCash(), GetParam().before);
    Tap("TvBalanceView/Money");
    Wait(0.5);
    TapCard("oriMoneyItem");
    ChooseMethod("CashApp");
    TypeAccount("  $mira ");
    // The answer takes three seconds, so the other nine taps come while the first request is still
    // under way.
    SetLatency(3);
    for (int tap = 0; tap < 10; ++tap) Tap("withdrawBtn");
    SetLatency(0.05);
    WaitUntilGone(kAccountWindow);
    EXPECT_EQ(Toast(), platform::Translate(kAccepted)) << "in the run's language";
    Wait(0.2);

    // The withdrawal, and the query of the history that tells the balance after it.
    EXPECT_THAT(Server().Requests("/zhanghu/qiafan"), ElementsAre(Json::Object({{"zichanleixing", 8},
                                                                                {"total", GetParam().sentTotal},
                                                                                {"zhifufangshi", "CashApp"},
                                                                                {"shoukuanzhanghao", "$mira"}}),
                                                                  testing::_));
    EXPECT_THAT(Network().Sent(kApply), testing::SizeIs(1));
    EXPECT_DOUBLE_EQ(Server().Balance(Currency::Cash), 0.84);
    EXPECT_EQ(ShownCash(), GetParam().after);
    EXPECT_EQ(TextOf("moneyBtn/amountText"), GetParam().tabAfter);
    EXPECT_THAT(Events(), ElementsAre("withdraw_withdrawui_uidisplay type=1", "withdraw_cashwithdraw_pageshow",
                                      "withdraw_accountui_uidisplay type=1", "withdraw_withdrawui_listclick_0 type=2",
                                      "withdraw_accountui_submitclick_1 type=2"));

    Tap("historyBtn");
    WaitFor("itemOri");
    // The row reads in dollars in both languages, although the rupiah run sent its request as
    // 45000.
    EXPECT_THAT(TextsOf("itemOri/amountText"), ElementsAre("+ $3"));
}

TEST_F(WithdrawJourney, AGiftCardAndTheSumPaidAreShownInTheLocalCurrency) {
    GetEnvironment().language = "id";
    Server().WithPlayer([](sandbox::Account& account) { GrantGiftCard(account, sandbox::Amount::Whole(1)); });
    StartWith(0);
    OpenFor(4, 1);
    EXPECT_THAT(TextsOf("oriItem/amountText"), ElementsAre("Rp15000"));
    Submit("oriItem");
    WaitUntilGone(kAccountWindow);
    // Unlike a cash withdrawal, a prize is sent in dollars whatever the language: the card says
    // Rp15000 and the request says 1.
    EXPECT_EQ(Server().Requests("/zhanghu/gudingqiafan").back()["total"].AsDouble(), 1);

    Skip(600);
    OpenFor(4, 1);
    Tap("historyBtn");
    WaitFor("itemOri");
    EXPECT_EQ(TextOf("HistoryPanel/summary/amountText"), "Rp15000");
}

TEST_F(WithdrawJourney, ACoinTierCostsItsCoinsAndIsPaidLater) {
    StartWith(0, 1'250'000);
    Tap("TvBalanceView/Coin");
    Wait(0.5);
    EXPECT_EQ(TextOf("moneyTipsText"), "$1.25");
    EXPECT_EQ(TextsOf("oriCoinItem/tipsText").at(0), "1000000 Coin for charge");
    // The next request for the tiers gets no answer, and the withdrawal has to go through all the
    // same.
    Network().Next(kTiers, Script::Drop());
    Submit("oriCoinItem");
    WaitUntilGone(kAccountWindow);
    // The tier costs 1,000,000 of the 1,250,000 coins. The app's own account and the server's must
    // both arrive at 250,000, each having taken the cost off once.
    EXPECT_EQ(LoginUserInfo::GetAccount(eCurrency::GOLD), 250'000);
    EXPECT_EQ(Server().Balance(Currency::Coins), 250'000);

    Tap("historyBtn");
    WaitFor("itemOri");
    EXPECT_EQ(TextOf("itemOri/titleText"), "Redeem Coins");
    EXPECT_EQ(TextOf("statuText"), "Under review");
    TapWhenReady("HistoryPanel/backObj");
    Skip(600);
    Tap("historyBtn");
    WaitFor("itemOri");
    EXPECT_THAT(TextsOf("statuText"), ElementsAre("Paid"));
    EXPECT_EQ(TextOf("HistoryPanel/summary/amountText"), "$1");
}

TEST_F(WithdrawJourney, TheOutcomeArrivesAfterBothWindowsAreClosed) {
    StartWith(7);
    OpenFor(0);
    Network().Next(kApply, Script::Real().Held());
    Submit("oriMoneyItem");
    Tap("backBtn");
    // The first request is still unanswered, so this second submission must send nothing and must
    // not tell the caller of another beginning.
    Submit("oriMoneyItem");
    Tap("backBtn");
    Tap("backObj");
    EXPECT_FALSE(IsShown(kWindow));
    EXPECT_THAT(CallerHeard(), ElementsAre("OnBegin"));

    // Meanwhile the player has a prize on the screen, which is none of that request's business.
    OpenWindow({"4", "5"});
    Network().Release();
    Wait(0.3);
    EXPECT_THAT(CallerHeard(), ElementsAre("OnSuccess"));
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(Network().Sent(kApply).size(), 1u);
    // The late answer still takes 3 off the 7 and reaches its own caller, but it neither closes
    // the prize window nor reports to that window's listener.
    EXPECT_EQ(ShownCash(), "$4");
    EXPECT_THAT(TextsOf("oriItem/amountText"), ElementsAre("$5"));
}

TEST_F(WithdrawJourney, AnAnswerThatOvertakesTheRequestDoesNotDoubleTheDebit) {
    StartWith(7);
    OpenFor(0);
    Network().Next(kApply, Script::Real().Held());
    Submit("oriMoneyItem");
    TvSDK::Withdraw::AccountPay(eCurrency::USD, 0.5f, nullptr);
    Wait(0.2);
    Network().Release();
    Wait(0.3);
    // 7 - 3 - 0.5 leaves 3.5. Taking the 3 off again when the held answer finally arrives would
    // show 0.5 instead.
    EXPECT_EQ(Server().Balance(Currency::Cash), 3.5);
    EXPECT_EQ(ShownCash(), "$3.5");
}

TEST_F(WithdrawJourney, EachPrizeIsSentUnderItsOwnTypeAndLeavesTheBalance) {
    StartWith(2);
    // Types 2, 3 and 5 show and send sums of their own, although each window is opened with 0.1;
    // types 4, 7 and -1 use the amount passed in.
    const std::tuple<int, const char*, double> prizes[] = {{2, "$5", 5},     {3, "$1", 1},     {5, "$1", 1},
                                                           {4, "$0.1", 0.1}, {7, "$0.1", 0.1}, {-1, "$0.1", 0.1}};
    Network().Always(kApplyFixed, Script::Set({{"code", 0}}));
    for (const auto& [type, shown, total] : prizes) {
        SCOPED_TRACE(type);
        OpenFor(type, 0.1f);
        EXPECT_THAT(TextsOf("oriItem/amountText"), ElementsAre(shown));
        Submit("oriItem");
        WaitUntilGone(kAccountWindow);
        EXPECT_FALSE(IsShown(kWindow));
        EXPECT_THAT(CallerHeard(), ElementsAre("OnBegin", "OnSuccess"));
        const Json sent = Server().Requests("/zhanghu/gudingqiafan").back();
        EXPECT_EQ(sent["tixianleixing"].AsInt(), type);
        EXPECT_EQ(sent["total"].AsDouble(), total);
    }
    EXPECT_EQ(ShownCash(), "$2");
}

TEST_F(WithdrawJourney, APrizeOnTheScreenKeepsItsAmountWhenOrdinaryTiersArrive) {
    StartWith(0);
    // The answer for the ordinary window is held until the prize window has taken its place, and
    // must then change nothing.
    Network().Next(kTiers, Script::Real().Held());
    OpenFor(0);
    OpenFor(4, 5);
    Network().Release();
    Wait(0.2);
    EXPECT_FALSE(IsShown("BalancePanel"));
    EXPECT_THAT(TextsOf("oriItem/amountText"), ElementsAre("$5"));
}

TEST_F(WithdrawJourney, ACardSaysWhatIsMissing) {
    StartWith(2, 5'000'000);
    OpenFor(0);
    // Each sum is listed twice because one card yields two matching texts, not because there are
    // two tiers of it.
    EXPECT_THAT(TextsOf("oriMoneyItem/amountText"), ElementsAre("$3", "$3", "$10", "$10", "$50", "$50"));
    Events();
    TapCard("oriMoneyItem");
    EXPECT_EQ(Toast(), "Reach $3 to cash out");
    Tap("coinBtn");
    Step();
    TapCard("oriCoinItem", 2);
    EXPECT_EQ(Toast(), "Reach 20000000 Coin to cash out");
    TapCard("oriCoinItem", 1);
    // The 5,000,000 coins are enough for this tier, but its condition stands at 1 of 3, so a third
    // of the 400 wide bar is filled.
    EXPECT_THAT(TextsOf("progressText"), ElementsAre("1 / 3"));
    EXPECT_FLOAT_EQ(platform::Probe::Require("progressImage").Size().x, 400.f / 3);
    Tap("ConditionPanel/Root/backObj");
    EXPECT_TRUE(IsShown("BalancePanel"));

    EXPECT_THAT(
        Events(),
        ElementsAre("withdraw_withdrawui_listclick_0 type=2 reason=现金不足", "withdraw_withdrawalpage_coinclick",
                    "withdraw_withdrawui_listclick_0 type=1 reason=金币不足", "withdraw_coinpage_cardclick",
                    "withdraw_withdrawui_listclick_0 type=1 reason=不满足提现条件", "withdraw_coinpage_cardclick"));
    EXPECT_THAT(CallerHeard(), IsEmpty());
}

TEST_F(WithdrawJourney, ABadAccountIsRefusedWithoutARequest) {
    StartWith(3);
    OpenFor(0);
    TapCard("oriMoneyItem");
    Events();
    // The confirmation is compared with regard to case, Paypal insists on an email address, and a
    // lone blank counts as no entry. The toast and the tracked reason are listed separately
    // because they can differ.
    const struct {
        const char *method, *account, *confirmation, *toast, *reason;
    } cases[] = {
        {"CashApp", "$mira", "$Mira", "The two inputs are inconsistent", "The two inputs are inconsistent"},
        {"Paypal", "mira", "mira", "Please enter your email account.", "no enter email account."},
        {"CashApp", " ", " ", "Fill in your $CASHTAG", "Fill in your $CASHTAG"},
    };
    for (const auto& refused : cases) {
        ChooseMethod(refused.method);
        TypeAccount(refused.account, refused.confirmation);
        Tap("withdrawBtn");
        EXPECT_EQ(Toast(), refused.toast);
        EXPECT_THAT(Events(),
                    ElementsAre(std::string("withdraw_accountui_submitclick_0 type=2 reason=") + refused.reason));
    }
    EXPECT_THAT(Network().Sent(kApply), IsEmpty());
    EXPECT_THAT(CallerHeard(), IsEmpty());
}

TEST_F(WithdrawJourney, AFailureCostsNothingAndTheAccountLeaksNowhere) {
    SetSetting("SDKConfigSetting", "debugModel", true);
    StartWith(3);
    OpenFor(0);
    // The server's message repeats the account, so the test can see that it is masked before the
    // caller gets it.
    Network().Next(kApply, Script::Refuse(7, std::string("unknown payee ") + kAccount));
    Submit("oriMoneyItem");
    Wait(0.2);
    EXPECT_EQ(Toast(), "Fail,please try again later.");
    EXPECT_THAT(CallerHeard(), ElementsAre("OnBegin", "OnFailed unknown payee ***"));

    // Without a network the answer comes before the call returns.
    Network().SetReachable(false);
    // There is no wait after this tap: both callbacks must have arrived by the time it returns.
    Tap("withdrawBtn");
    EXPECT_THAT(CallerHeard(), ElementsAre("OnBegin", HasSubstr("OnFailed")));
    EXPECT_EQ(ShownCash(), "$3");

    Network().SetReachable(true);
    Tap("withdrawBtn");
    WaitUntilGone(kAccountWindow);
    EXPECT_THAT(CallerHeard(), ElementsAre("OnBegin", "OnSuccess"));
    EXPECT_EQ(ShownCash(), "$0");

    Texts uploaded;
    WaitUntil(
        [&] {
            Wait(1);
            // The server's records are read in full each round, so the list starts afresh. Waiting
            // for the successful submission keeps the check for the account from passing on an
            // empty list.
            uploaded.clear();
            for (const auto& record : Server().StatRecords()) uploaded.push_back(testing::PrintToString(record.fields));
            return testing::Value(uploaded, Contains(HasSubstr("withdraw_accountui_submitclick_1")));
        },
        2, "the upload");
    EXPECT_THAT(uploaded, Not(Contains(HasSubstr(kAccount))));
    EXPECT_THAT(Events(""), Not(Contains(HasSubstr(kAccount))));
    // Finding the field's name proves that the request was logged at all, which gives the absence
    // of the account in the next check its meaning.
    EXPECT_TRUE(log.Contains("shoukuanzhanghao"));
    EXPECT_FALSE(log.Contains(kAccount));
}

TEST_F(WithdrawJourney, TheServersListsChooseThePanel) {
    StartWith(3, 500);
    Network().Next(kTiers, Script::Drop());
    OpenFor(0);
    EXPECT_EQ(Toast(), kNetworkError);
    Tap("contactUsBtn");
    Wait(1.5);
    EXPECT_THAT(GetDevice().GetJournal().mails.at(0).subject, testing::StartsWith("Lumo_v"));
    Tap("ground/closeBtn");
    EXPECT_FALSE(IsShown(kWindow));

    Network().Next(kTiers, Data(R"({"COIN": [{"zhifufangshi": "Paypal", "total": 1, "cost": 1000}]})"));
    OpenFor(0);
    // The rate comes from the tier just received: 1000 coins for a dollar make 500 coins worth
    // 0.50.
    EXPECT_EQ(TextOf("CoinPanel/summary/coinText"), "$0.50");
    OpenFor(2);
    EXPECT_EQ(Toast(), "withdraw setting is null!");
    EXPECT_FALSE(IsShown("oriItem"));

    Network().Next(kTiers, Data(R"({"CASH": [{"zhifufangshi": "giftcard-amazon", "total": 2}]})"));
    OpenFor(1);
    EXPECT_EQ(TextOf("MoneyPanel/summary/amountText"), "$3.00");
    EXPECT_THAT(TextsOf("paymentText"), ElementsAre("Amazon gift card"));
    EXPECT_THAT(Events(), ElementsAre("withdraw_withdrawui_uidisplay type=1", "withdraw_cashpage_show",
                                      "withdraw_withdrawui_uidisplay type=2"));

    Network().Next(kTiers, Data("{}"));
    OpenFor(0);
    EXPECT_EQ(Toast(), kNetworkError);
    EXPECT_FALSE(IsShown(kWindow));

    TvWithdrawController::Show(0, 1, caller);
    // The window is closed before its tiers have arrived, and their arrival must neither open it
    // again nor call the caller.
    TvWithdrawController::CloseWindow();
    Wait(0.5);
    EXPECT_FALSE(IsShown(kWindow));
    EXPECT_THAT(CallerHeard(), IsEmpty());
}

TEST_F(WithdrawJourney, OddTiersSendNothing) {
    StartWith(0, 100);
    Network().Next(kTiers, Data(R"({"CASH": [], "COIN": [
        {"zhifufangshi": "Paypal", "total": 0, "cost": 0},
        {"zhifufangshi": "Paypal", "total": 2, "cost": 1, "extensions": {"conditions": [{"target": 0, "status": 0}]}},
        {"zhifufangshi": "cheque", "total": 1, "cost": 1}]})"));
    OpenFor(0);
    EXPECT_TRUE(IsShown("noTiers"));
    // The first coin tier has a total and a cost of 0, so no rate can be derived from it and the
    // coins are worth $0.
    EXPECT_EQ(TextOf("moneyTipsText"), "$0");
    Tap("coinBtn");
    Step();
    TapCard("oriCoinItem", 0);
    EXPECT_FALSE(IsShown(kAccountWindow));
    TapCard("oriCoinItem", 1);
    // A target of 0 counts as reached and fills the bar, where a plain division would have no
    // result.
    EXPECT_EQ(platform::Probe::Require("progressImage").Size().x, 400);
    Tap("ConditionPanel/Root/backObj");

    TapCard("oriCoinItem", 2);
    TypeAccount(kAccount);
    Tap("withdrawBtn");
    EXPECT_EQ(Toast(), "No payment method is available");
    EXPECT_THAT(Network().Sent(kApply), IsEmpty());
}

TEST_F(WithdrawJourney, ATierBelowNothingReadsAsNoneAndSendsNothing) {
    StartWith(0, 100);
    Network().Next(kTiers, Data(R"({"CASH": [{"zhifufangshi": "Paypal", "total": -1000000003}], "COIN": [
        {"zhifufangshi": "Paypal", "total": -2, "cost": -5}]})"));
    OpenFor(0);
    // Negative totals are shown as zero and cannot be redeemed. A cost of -5 would otherwise be
    // covered by any balance, so such a tier must not get as far as the account form.
    EXPECT_THAT(TextsOf("oriMoneyItem/amountText"), ElementsAre("$0", "$0"));
    for (const platform::Node* redeem : platform::Probe::FindAll("oriMoneyItem/redeem")) {
        EXPECT_EQ(redeem->Get<platform::Image>()->GetSprite()->Name(), "Kit/ButtonGrey");
    }
    TapCard("oriMoneyItem");
    EXPECT_EQ(Toast(), "This amount is not available");
    Tap("coinBtn");
    Step();
    EXPECT_THAT(TextsOf("oriCoinItem/tipsText"), Not(Contains(HasSubstr("-"))));
    TapCard("oriCoinItem");
    EXPECT_FALSE(IsShown(kAccountWindow));
    EXPECT_THAT(Network().Sent(kApply), IsEmpty());
}

TEST_F(WithdrawJourney, TheHistoryShowsTheLatestQueryOnce) {
    StartWith(0);
    OpenFor(0);
    const Script records = Data(R"({"list": [
        {"total": 1.5, "status": 3, "tixianshijian": "1768478400123"},
        {"total": 2, "status": 1, "tixianshijian": "17684784"},
        {"total": 4, "status": 5, "tixianshijian": "the day before"}]})");
    Network().Next(kHistory, Data(R"({"list": [{"total": 9, "status": 3}]})").Held());
    Network().Next(kHistory, records.Held());
    // Opening the window may have sent queries of its own, so only the increase is checked. Three
    // visits to the history make two requests, since the third repeats the one still unanswered.
    const std::size_t before = Network().Sent(kHistory).size();
    // The last of these asks what is being asked already.
    for (const char* tab : {"coinBtn", "moneyBtn", "moneyBtn"}) {
        if (IsShown("HistoryPanel/backObj")) TapWhenReady("HistoryPanel/backObj");
        TapWhenReady(tab);
        Tap("historyBtn");
    }
    EXPECT_EQ(Network().Sent(kHistory).size(), before + 2);
    Network().Release();
    Wait(0.4);
    // Only the paid record enters the summary: 1.5 counts, while the 2 under review and the failed
    // 4 do not. The 9 from the older query must not show up.
    EXPECT_EQ(TextOf("HistoryPanel/summary/amountText"), "$1.5");
    EXPECT_THAT(TextsOf("statuText"), ElementsAre("Paid", "Under review", "Failed"));
    // Thirteen digits are read as milliseconds since 1970, with the last 123 dropped. The eight
    // digits and the words give no date.
    EXPECT_THAT(TextsOf("dateText"), ElementsAre("2026-01-15 12:00:00", "Date unknown", "Date unknown"));
    EXPECT_THAT(TextsOf("itemOri/titleText"), testing::Each("Cash out"));
    Tap("contactBtn");
    Wait(1.5);
    EXPECT_THAT(GetDevice().GetJournal().mails.at(0).text, testing::ContainsRegex("uk:[0-9]+$"));

    Tap("HistoryPanel/backObj");
    Network().Next(kHistory, Data("{}"));
    Tap("historyBtn");
    WaitFor("noDataObj");
    // The rows of the earlier answer must be gone as well, not merely covered by the notice that
    // there is no data.
    EXPECT_FALSE(IsShown("itemOri"));
    EXPECT_EQ(TextOf("HistoryPanel/summary/amountText"), "$0");
}

}  // namespace

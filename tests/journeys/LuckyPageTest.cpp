/*
 * Journeys through the page that joins a list of raffles and a ring of prizes to spin, both paid
 * from one cash line. They script the answers to the begin, end and double requests, act on rows
 * and buttons, and hold the screen against the sandbox ledger, the requests sent and the
 * callbacks. Both halves begin and end through the same paths, so a script queued without ForGame
 * goes to whichever asks next. What shapes the opening is queued between StartWith and OpenPage;
 * StartOnPage serves journeys that need no such step.
 */
#include "core/ads/AdAdapter.h"
#include "core/facade/TvSDK.h"
#include "frame/view/UIScrollView.h"
#include "platform/graphics/Text.h"
#include "platform/input/Probe.h"
#include "platform/text/Numbers.h"
#include "platform/ui/ScrollView.h"
#include "sandbox/server/routes/WalletRoutes.h"
#include "support/CashOutTest.h"
#include "support/GameRoutes.h"

namespace {

using namespace platform;
using namespace Torvane::SDK;
using sandbox::AdMode;
using sandbox::Currency;
using sandbox::Script;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr char kDouble[] = "/game/spin/doubled";
constexpr char kPictures[] = "/pictures/*";
constexpr char kPage[] = "TvRaffleView";
constexpr char kPanel[] = "mSettleWidget";
constexpr char kOverlay[] = "GameLoadingUI";
constexpr char kRaffles[] = "data.adv.extensions.raffle.raffles";
constexpr char kRing[] = "data.adv.extensions.spin";

std::string Member(std::string_view path, std::string_view name) {
    return std::string(path) + '.' + std::string(name);
}

// `id` is the cell's number counted from 1, as text: "4" lights the cell with index 3. Some
// journeys pass an id that no cell has.
Json Prize(const char* id, const char* type, int amount) {
    return Json::Object({{"id", id}, {"type", type}, {"amount", amount}});
}

/// Twelve raffles, two more than the list has rows. Only the first differs.
Script ManyRaffles(int firstTtl, const char* firstTicket) {
    Json raffles = Json::Array();
    for (int id = 1; id <= 12; ++id) {
        raffles.Push(Json::Object({{"id", id},
                                   {"title", "prize " + std::to_string(id)},
                                   {"ttl", id == 1 ? firstTtl : 900},
                                   {"no", id == 1 ? firstTicket : ""}}));
    }
    return Script::Set({{kRaffles, raffles}}).ForGame("raffle");
}

class LuckyJourney : public CashOutTest {
protected:
    void OpenPage() {
        Open("Raffle");
        WaitFor(kPage);
        Wait(0.2);
    }

    void StartOnPage(double cash = 3) {
        StartWith(cash);
        OpenPage();
    }

    static Node& InRow(int row, std::string_view part) {
        // `row` counts the row objects, not the raffles: rows are reused in scrolling, so row 0
        // shows "prize 11" at the end of a list of twelve. The row and the part have to exist.
        return *Probe::Require("BetView/Scroll View/Content").Child(row)->Child(0)->Find(part);
    }

    static std::string RowText(int row, std::string_view part) { return InRow(row, part).Get<Text>()->GetText(); }

    void Bet(int row) {
        Tap(InRow(row, "betbg/betbtn"));
        Wait(0.2);
    }

    /// 1 is the top of the list, 0 its end.
    void ScrollRafflesTo(float share) {
        Probe::Require("BetView/Scroll View").Get<ScrollView>()->SetVerticalNormalizedPosition(share);
        Wait(0.2);
    }

    void SpinToPanel() {
        TapWhenReady("spinbtn");
        WaitFor(kPanel);
        Wait(0.6);
    }

    /// The server settles as it likes, but the client hears of this pick.
    void NextPick(Json prize, double doubled) {
        // Not bound to a game, so a bet made before the spin would use it up.
        Network().Next(kEnd, Script::Set({{Member(kRing, "spin"), std::move(prize)}, {"data.adv.doubled", doubled}}));
    }

    static std::vector<int> LitCells() {
        std::vector<int> lit;
        for (const Node* cell : Probe::Require("SpinView/roll").Children()) {
            if (cell->IsActive() && cell->Find("select")->Scale().x > 0) lit.push_back(cell->SiblingIndex());
        }
        return lit;
    }

    static std::string CashLine() { return TextOf("MyCash/num"); }
    // In dollars with two decimals, so it matches CashLine only where the page shows dollars; the
    // rupiah journey writes its amounts out.
    std::string LedgerLine() { return "$ " + FixedText(Server().Balance(Currency::Cash), 2); }
};

TEST_F(LuckyJourney, ABetGetsATicketUntilItsRoundRunsOutAndThenShowsInTheHistory) {
    StartOnPage();
    EXPECT_EQ(RowText(0, "name"), "Pebble speaker");
    EXPECT_EQ(RowText(0, "betbg/betbtn/bet_text"), "0.1");

    // Refuses the first of the two bets, which then costs nothing: one bet of 0.1 leaves 2.90 of
    // the 3.
    Network().Next(kEnd, Script::Refuse());
    Bet(0);
    Bet(0);
    const std::string ticket = RowText(0, "betbg/showbet/number");
    EXPECT_THAT(ticket, SizeIs(4));
    EXPECT_FALSE(InRow(0, "betbg/betbtn").IsActive());
    EXPECT_EQ(CashLine(), "$ 2.90");
    EXPECT_EQ(CashLine(), LedgerLine());

    // The round ends at ten past noon.
    const std::size_t begins = Network().Sent(kBegin).size();
    // Goes to two seconds before the end, which is 600 seconds past the hour: at 12:00:05 it skips
    // 593. The wait of 4.5 then crosses the end. The clock must not be past 598 seconds of the
    // hour yet.
    Skip(598 - static_cast<double>(UtcMilliseconds() / 1000 % 3600));
    Wait(4.5);
    EXPECT_THAT(Network().Sent(kBegin), SizeIs(begins + 1));
    EXPECT_TRUE(InRow(0, "betbg/betbtn").IsActive());
    EXPECT_EQ(RowText(0, "betbg/joinnum"), "0 Participated");

    Tap("record_btn");
    WaitFor("RaffleRecordItem");
    EXPECT_EQ(TextOf("RaffleRecordItem/no"), ticket);
    EXPECT_THAT(TextOf("RaffleRecordItem/luckyNo"), SizeIs(4));
    TapWhenReady("closeBtn");

    Tap("rule_btn");
    EXPECT_THAT(TextOf("Content/content"), testing::AllOf(HasSubstr("Lumo"), HasSubstr(TextOf("bg/mail"))));
    TapWhenReady("contactBtn");
    ASSERT_THAT(GetDevice().GetJournal().mails, SizeIs(1));
    EXPECT_THAT(GetDevice().GetJournal().mails[0].to, ElementsAre(TextOf("bg/mail")));
    TapWhenReady("closeBtn");
    Tap("back_btn");
    Step();
    EXPECT_THAT(Heard(), ElementsAre("OnShow", "OnDestroy UserClose"));
    // The order is part of the check: the refused bet has result=0 and the accepted one result=1,
    // and the rules page reports its show before the click on its entrance, the reverse of the
    // record page.
    EXPECT_THAT(Events("Lucky_"),
                ElementsAre("Lucky_entrance_click", "Lucky_gamepage_show", "Lucky_Betting_prize1_click result=0",
                            "Lucky_Betting_prize1_click result=1", "Lucky_Recordentrance_click",
                            "Lucky_Recordpage_show", "Lucky_rulespage_show", "Lucky_rulesentrance_click"));
}

TEST_F(LuckyJourney, ParticipantsChangeOnlyAtWholeMinutes) {
    StartWith(3);
    const Json raffle = Json::Object({{"id", 1}, {"inteval", 1}, {"npc", 1000}, {"ttl", 1802}});
    Network().Next(kBegin, Script::Set({{kRaffles, Json::Array({raffle})}}).ForGame("raffle"));
    OpenPage();
    EXPECT_EQ(TextOf("joinnum"), "1508 Participated");
    Wait(2.5);
    Skip(55);
    Wait(1);
    EXPECT_EQ(TextOf("joinnum"), "1508 Participated");
    // 1802 less the 58.5 seconds passed is 1743.5, and a little less for the opening; these four
    // cross 1740, or 29 whole minutes, and the number moves.
    Wait(4);
    EXPECT_EQ(TextOf("joinnum"), "1525 Participated");
}

TEST_F(LuckyJourney, ARaffleWhoseRowWasRecycledKeepsItsTicketAndBeginsItsNextRound) {
    StartWith(3);
    Network().Next(kBegin, ManyRaffles(30, ""));
    OpenPage();
    // The ticket is on its way while the list scrolls, and by its arrival row 0 shows prize 11. It
    // must go to its raffle, not to the row that asked.
    Network().Next(kEnd, ManyRaffles(30, "17").Held());
    Bet(0);
    ScrollRafflesTo(0);
    Network().Release();
    Wait(0.2);
    EXPECT_EQ(RowText(0, "name"), "prize 11");
    EXPECT_TRUE(InRow(0, "betbg/betbtn").IsActive());
    ScrollRafflesTo(1);
    EXPECT_EQ(RowText(0, "name"), "prize 1");
    EXPECT_EQ(RowText(0, "betbg/showbet/number"), "17");

    ScrollRafflesTo(0);
    // Runs the first raffle's 30 seconds out while no row shows it. Back in view, it cannot be bet
    // on until the held answer brings the new round.
    Skip(60);
    Network().Next(kBegin, ManyRaffles(900, "").Held());
    ScrollRafflesTo(1);
    Wait(1.2);
    EXPECT_FALSE(InRow(0, "betbg/betbtn").IsActive());
    Network().Release();
    Wait(0.2);
    EXPECT_TRUE(InRow(0, "betbg/betbtn").IsActive());
}

TEST_F(LuckyJourney, ARowPastTheLastRaffleShowsNothing) {
    StartWith(3);
    Network().Next(kBegin, ManyRaffles(900, ""));
    OpenPage();
    // Two rows more than there are raffles. At the end the ten rows stand for 5 to 14, of which 13
    // and 14 stay empty, so eight names are left.
    Probe::Require("BetView/Scroll View").Get<UIScrollView>()->SetMaxCount(14);
    ScrollRafflesTo(0);
    EXPECT_THAT(TextsOf("RaffleBetItem/name"), testing::AllOf(SizeIs(8), Contains("prize 12")));
    ScrollRafflesTo(1);
    EXPECT_THAT(TextsOf("RaffleBetItem/name"), testing::AllOf(SizeIs(10), Contains("prize 3")));
}

TEST_F(LuckyJourney, OnlyAClaimThatTheServerMarksBringsAnInterstitial) {
    StartOnPage();
    const std::tuple<const char*, int, int> cases[] = {{"claimBtn", 0, 0}, {"closeBtn", 1, 0}, {"claimBtn", 1, 1}};
    for (const auto& [button, marked, interstitials] : cases) {
        Network().Next(kEnd, Script::Set({{Member(kRing, "spin"), Prize("no cell", "GOLD", 7)},
                                          {"data.adv.doubled", 1},
                                          {"data.adv.ads.reality.interstitial", marked}}));
        SpinToPanel();
        Tap(button);
        Wait(1.5);
        EXPECT_EQ(GetDevice().GetJournal().interstitials, interstitials) << button << marked;
    }
    EXPECT_THAT(GetDevice().PlacementsRequested(), Contains("spin_ins"));
    EXPECT_EQ(Tracked("Lucky_LuckySpin_getclick"), 3);
}

TEST_F(LuckyJourney, TheLightStopsOnTheServersPrizeWhichAVideoDoubles) {
    StartOnPage();
    Json pick;
    Network().Next(kEnd, Script::Edit([&](Json& reply) { pick = reply["data"]["adv"]["extensions"]["spin"]["spin"]; }));
    Tap("spinbtn");
    Wait(1);
    // Tapped again while the light runs: this must neither charge nor ask a second time, so 3 less
    // 0.2 stays 2.80.
    Tap("spinbtn");
    EXPECT_EQ(CashLine(), "$ 2.80");
    Wait(4.5);
    EXPECT_FALSE(IsShown(kPanel));
    WaitFor(kPanel, 3);
    EXPECT_THAT(Network().Sent(kEnd), SizeIs(1));
    EXPECT_THAT(LitCells(), ElementsAre(pick["id"].AsInt().value() - 1));
    EXPECT_EQ(CashLine(), LedgerLine());
    ASSERT_EQ(TextOf("claimText"), "Claim x2");

    GetDevice().SetAdMode(AdMode::Early);
    TapWhenReady("claimBtn");
    Wait(3);
    EXPECT_THAT(Network().Sent(kDouble), IsEmpty());

    GetDevice().SetAdMode(AdMode::Reward);
    // Keeps the double request open and then loses it. The tap in between must not send another,
    // and the tap after the loss must send it again without a second video, which the Fail mode
    // would not grant.
    Network().Next(kDouble, Script::Drop().Held());
    TapWhenReady("claimBtn");
    Wait(2);
    Tap("claimBtn");
    Network().Release();
    Wait(0.2);
    EXPECT_THAT(Network().Sent(kDouble), SizeIs(1));

    // The video has been watched, so this needs none.
    GetDevice().SetAdMode(AdMode::Fail);
    Tap("claimBtn");
    Wait(0.2);
    const int whole = 2 * pick["amount"].AsInt().value();
    EXPECT_EQ(TextOf("bg/amount"), "x" + std::to_string(whole));
    EXPECT_EQ(TextOf("claimText"), "Claim");
    // The prize may be coins or cash, so the two are added: 2.80 left after the price, plus twice
    // the amount. A prize of 5 would make 12.8.
    EXPECT_DOUBLE_EQ(Server().Balance(Currency::Coins) + Server().Balance(Currency::Cash), 2.8 + whole);
    EXPECT_THAT(Heard(), ElementsAre("OnShow", "OnSettleCompleted", "OnSettleCompleted"));

    EXPECT_TRUE(AdAdapter::bannerPlaying());
    Tap("claimBtn");
    EXPECT_FALSE(IsShown(kPanel) || AdAdapter::bannerPlaying());
}

TEST_F(LuckyJourney, InRupiahPricesAreConvertedAndADoubleRedrawsTheLine) {
    // Set before the launch. The page then shows 15000 rupiah to the dollar: 0.2 is 3000, and the
    // second raffle's 0.25 is 3750, too much for a request to be sent.
    GetEnvironment().language = "id";
    StartOnPage(0.2);
    EXPECT_EQ(CashLine(), "Rp 3000.00");
    Bet(1);
    EXPECT_THAT(Network().Sent(kEnd), IsEmpty()) << "3750 is more than the player has";

    NextPick(Prize("no cell", "USD", 1), 2);
    SpinToPanel();
    const Json two = Json::Array({Json::Object({{"zichanleixing", 8}, {"currency", "USD"}, {"total", "2"}})});
    Network().Next(kDouble, Script::Data(Json::Object({{"rewards", two}, {"balances", two}})));
    Tap("claimBtn");
    Wait(2);
    EXPECT_EQ(TextOf("bg/amount"), "x2");
    EXPECT_EQ(CashLine(), "Rp 30000.00");
}

TEST_F(LuckyJourney, AGiftCardIsClaimedThroughTheCashOutWindow) {
    StartOnPage();
    // NextPick changes what the client hears and not the account, so the card is granted here for
    // the withdrawal to find.
    Server().WithPlayer([](sandbox::Account& player) { GrantGiftCard(player, sandbox::Amount::Whole(1)); });
    NextPick(Prize("4", "AMAZON_GIFTCARD", 1), 0);
    SpinToPanel();
    EXPECT_THAT(LitCells(), ElementsAre(3));

    Tap("claimBtn");
    Wait(0.6);
    TapCard("oriItem");
    TypeAccount(kAccount);
    EXPECT_TRUE(IsShown(kPanel));
    Tap("withdrawBtn");
    WaitUntilGone(kPanel);
    ASSERT_THAT(Server().Withdrawals(), SizeIs(1));
    EXPECT_EQ(Server().Withdrawals()[0].kind, sandbox::WithdrawalKind::GiftCard);
    EXPECT_EQ(CashLine(), LedgerLine());
}

TEST_F(LuckyJourney, ASpinThatFailsOrIsNotAllowedCostsNothing) {
    StartOnPage(0.3);
    Network().Next(kEnd, Script::Drop());
    Tap("spinbtn");
    Wait(0.2);
    EXPECT_EQ(CashLine(), "$ 0.30");

    Bet(1);
    Tap("spinbtn");
    EXPECT_EQ(TextOf("middleTip"), "Not enough money to play");

    Network().Next(kBegin, Script::Set({{"data.adv.level", 20}}).ForGame("spin"));
    OpenPage();
    TapWhenReady("spinbtn");
    // The 0.05 left is still too little for a spin, so the limit on times is tested before the
    // money.
    EXPECT_EQ(TextOf("middleTip"), "No times to play");
    EXPECT_THAT(Network().Sent(kEnd), SizeIs(2));
    EXPECT_EQ(CashLine(), "$ 0.05");
}

TEST_F(LuckyJourney, AFailedOpeningIsToldOnceAndLeavesNoOverlay) {
    StartWith(3);
    // The raffle's half is refused both times, while the spin's half answers late or is lost as
    // well. Two failures must still be told as one.
    for (const Script& spin : {Script::Real().After(0.2), Script::Drop()}) {
        Network().Next(kBegin, Script::Refuse().ForGame("raffle"));
        Network().Next(kBegin, spin.ForGame("spin"));
        Open("Raffle");
        Wait(0.5);
        EXPECT_THAT(Heard(), ElementsAre("OnFailed NetError"));
        EXPECT_FALSE(IsShown(kPage) || IsShown(kOverlay));
    }

    Server().SetStrategyField("entrance", "force_hide", "12");
    LaunchToBoard();
    Open("Raffle");
    EXPECT_THAT(Heard(), ElementsAre("OnFailed ServerNo"));
}

TEST_F(LuckyJourney, ShortOrMissingListsAndBadPicturesLeaveThePageUsable) {
    StartWith(3);
    Network().Next(kPictures, Script::Raw("no picture"), 2);
    Network().Always(kPictures, Script::Status(404));
    const Json twoPrizes = Json::Array({Prize("1", "GOLD", 5), Prize("2", "GOLD", 6)});
    Network().Next(kBegin, Script::Set({{Member(kRing, "spins"), twoPrizes}}).ForGame("spin"));
    OpenPage();
    EXPECT_THAT(TextsOf("RaffleBetItem/name"), Each(Not(IsEmpty())));
    EXPECT_THAT(TextsOf("cell/amount"), ElementsAre("x5", "x6"));

    for (const Json& pick : {Prize("8", "GOLD", 7), Prize("unlisted", "GOLD", 7), Json()}) {
        NextPick(pick, 0);
        Tap("spinbtn");
        // Half a second is enough here: with no cell to stop on, the light does not take its usual
        // run of more than five seconds.
        WaitFor(kPanel, 0.5);
        Wait(0.6);
        Tap("closeBtn");
    }

    Network().Always(kBegin, Script::Set({{"data.adv.extensions", nullptr}}));
    OpenPage();
    EXPECT_FALSE(IsShown("BetView") || IsShown("SpinView"));
    Tap("back_btn");
}

TEST_F(LuckyJourney, ClosingWhileRepliesAndPicturesAreOutIsHarmless) {
    StartWith(3);
    // Held for the whole journey, so each page is removed with its request still open. The replies
    // are released after the removal, the pictures after all three.
    for (const char* pattern : {kPictures, kEnd, "/game/raffle"}) Network().Always(pattern, Script::Real().Held());
    for (const char* button : {"spinbtn", "record_btn", "Content/1/RaffleBetItem/betbg/betbtn"}) {
        OpenPage();
        Tap(button);
        TvSDK::Raffle::Remove();
        Step();
        Network().Release(kEnd);
        Network().Release("/game/raffle");
        Wait(0.2);
    }
    Network().Release();
    Wait(0.2);
    EXPECT_EQ(Tracked("LRDraffle_time"), 3);
    // Remove reports nothing, unlike back_btn, and the late replies report nothing either.
    EXPECT_THAT(Heard(), Each("OnShow"));

    OpenPage();
    EXPECT_EQ(CashLine(), LedgerLine());
    // The bet went through on the server though its page was gone, and the new page shows its
    // ticket.
    EXPECT_TRUE(InRow(0, "betbg/showbet").IsActive());
}

}  // namespace

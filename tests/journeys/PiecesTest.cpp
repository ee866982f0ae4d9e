/*
 * Drives the puzzle-piece activity: its panel with bubbles, lucky ring and prize rows, and the
 * bubble that pops up over the board. Most tests launch to the board, queue a changed begin or end
 * answer, open the panel and play a button up to the reward dialog, then compare the screen with
 * what the server sent. Answers go to the next matching request, so they have to be queued before
 * the tap or opening that sends it. The later tests close views while replies or pictures are
 * still on their way.
 */
#include "cashout/pieces/DebrisDataManager.h"
#include "cashout/pieces/WinBigPrizesView.h"
#include "core/facade/TvSDK.h"
#include "core/login/LoginUserInfo.h"
#include "frame/view/BaseView.h"
#include "platform/input/Probe.h"
#include "support/GameRoutes.h"
#include "support/GameTest.h"

namespace {

using namespace platform;
using namespace Torvane::SDK;
using sandbox::AdMode;
using sandbox::Currency;
using sandbox::Script;
using testing::ElementsAre;
using testing::HasSubstr;
using Members = std::vector<Json::Member>;

constexpr const char* kPanel = "m_WinBigPrizesView";
constexpr const char* kPopup = "TvFragmentBubbleView";
constexpr const char* kPopupBubble = "TvFragmentBubbleView/BubbleItem/m_Item";
// The sandbox's bubbles.
constexpr const char* kPieceBubble = "BubbleItem0/m_Item";
constexpr const char* kCashBubble = "BubbleItem1/m_Item";
constexpr const char* kSurpriseBubble = "BubbleItem5/m_Item";

/// The real answer, with these members of the activity's state replaced.
Script StateWith(Members members) {
    // Paths are relative to the activity's state: "pieces.1.taked" becomes
    // "data.adv.extensions.pieces.pieces.1.taked". The vector is taken by value, so the caller's
    // members keep their short names.
    for (auto& member : members) member.first.insert(0, "data.adv.extensions.pieces.");
    return Script::Set(std::move(members)).ForGame("pieces");
}

class PiecesJourney : public GameTest {
protected:
    void OpenPanel(Members state = {}) {
        // Queued first because opening the panel sends the begin request that uses it up. With no
        // members given, the real answer goes through unchanged.
        Network().Next(kBegin, StateWith(std::move(state)));
        Open("Fragment");
        WaitFor(kPanel);
        Wait(0.6);
    }

    void Leave() {
        // Going back only raises a dialog, and the panel closes once leaving is confirmed there.
        TapWhenReady("m_Back");
        TapWhenReady("m_Leave");
        WaitUntilGone(kPanel);
    }

    /// Up to the reward's dialog; gives its amount.
    std::string Play(std::string_view button) {
        TapWhenReady(button);
        WaitFor("m_GetBtn");
        return TextOf("m_Count");
    }

    void Claim() { TapWhenReady("m_GetBtn"); }
    static std::string Toast() { return TextOf("middleDownTip/text"); }
    // Rows are counted from 0, and the index must exist because the child is dereferenced
    // unchecked.
    static Node& PrizeRow(int index) { return *Probe::Require("m_MyPrizeItemView/m_content").Child(index); }
    static std::string PiecesOf(int prize) { return PrizeRow(prize).Find<Text>("m_CurrentCount")->GetText(); }
    static const SpritePtr& PictureOf(std::string_view path) { return Probe::Require(path).Get<Image>()->GetSprite(); }
    static bool IsPlaying() { return WinBigPrizesView::ins()->IsPlaying(); }
    // Counts from the start of the test, so a test with several plays compares against an earlier
    // count or a running total.
    std::size_t Settles() { return Network().Sent(kEnd).size(); }

    // Gives positions in the ring from 0, so the third slot is 2. Empty means that no slot is lit.
    static std::vector<int> LitSlots() {
        std::vector<int> lit;
        for (const Node* slot : Probe::Require("m_LuckySpinItems").Children()) {
            if (slot->Find("m_Light")->IsActive()) lit.push_back(slot->SiblingIndex());
        }
        return lit;
    }

    void LaunchWithPopup(int first, int later) {
        SetSetting("SDKConfigSetting", "fragment", true);
        // The schedule travels as JSON text inside another field, hence the Dump. The first number
        // delays the first popup, the second the one after a play.
        const Json schedule = Json::Object({{"begin_countdown", first}, {"play_countdown", later}});
        Network().Next(kBegin,
                       Script::Set({{"data.adv.extensions_json.subAction", schedule.Dump()}}).ForGame("pieces"));
        LaunchToBoard();
    }

    void CountProps() {
        // Adds the count handed over, not the number of calls, so an award of two would show as 2.
        TvSDK::Prop::RegisterAward([this](int, int count) { props += count; });
    }

    int props = 0;
};

TEST_F(PiecesJourney, ABubbleWinsAPieceThenCoolsDownThenPaysCash) {
    LaunchToBoard();
    TapWhenReady("m_fragmentEntrance");
    WaitFor(kPanel);
    EXPECT_EQ(Play(kPieceBubble), "x  1");
    EXPECT_EQ(Server().Requests(kEnd).back()["exts"]["pieceId"].Text(), "b1");
    // The row keeps its old number while the dialog is open and moves on after the claim.
    EXPECT_EQ(PiecesOf(0), "0");
    Claim();
    Wait(1.5);
    EXPECT_EQ(PiecesOf(0), "1");
    // One piece out of the 20 this prize takes fills a twentieth of the bar.
    EXPECT_FLOAT_EQ(PrizeRow(0).Find<Image>("bar/m_Slider")->FillAmount(), 1.f / 20);

    // A different bubble from the one just played is refused too: the bubbles share one cool-down.
    Tap(kCashBubble);
    EXPECT_THAT(Toast(), HasSubstr("take a break"));
    Wait(14);
    const double before = Server().Balance(Currency::Cash);
    EXPECT_EQ(Play(kCashBubble), "x  0.15");
    // Both balances have risen with the dialog still open, so the cash does not wait for Claim.
    EXPECT_DOUBLE_EQ(Server().Balance(Currency::Cash), before + 0.15);
    EXPECT_DOUBLE_EQ(LoginUserInfo::GetAccount(eCurrency::USD), before + 0.15);
    // Counts 2 although Claim was tapped once, so the event does not depend on that tap.
    EXPECT_EQ(Tracked("Fragments_BubbleofPuzzles_getclick"), 2);
}

TEST_F(PiecesJourney, TheRingStopsOnTheServersPickAndKeepsTheBubblesStill) {
    LaunchToBoard();
    OpenPanel();
    // The spin must end on s3, the third slot, and the prize count of 7 comes from this same
    // answer.
    Network().Next(kEnd, StateWith({{"reward.id", "s3"}, {"reward.icon", ""}, {"pieces.1.taked", 7}}));
    Tap("m_StartBtn");
    WaitUntil([] { return !LitSlots().empty(); });
    // Both taps land while the ring turns. Neither may start a play, as the spin count of 1, the
    // bubble count of 0 and the single settlement confirm.
    TapWhenReady(kPieceBubble);
    Tap("m_StartBtn");
    WaitFor("m_GetBtn");
    Wait(0.2);
    EXPECT_THAT(LitSlots(), ElementsAre(2));
    EXPECT_EQ(TextOf("m_Count"), "x  1");
    EXPECT_EQ(PictureOf("m_AccountItemView/Root/m_Image")->Size(), PictureOf("LuckySpinItem2/m_Image")->Size());
    EXPECT_EQ(Tracked("Fragments_LuckySpin_spin"), 1);
    EXPECT_EQ(Tracked("Fragments_BubbleofPuzzles_click"), 0);

    Claim();
    EXPECT_EQ(PiecesOf(1), "7");
    Tap("m_StartBtn");
    EXPECT_THAT(Toast(), HasSubstr("take a break"));
    EXPECT_EQ(Settles(), 1u);
}

TEST_F(PiecesJourney, ASurpriseBecomesWhatTheServerDecides) {
    LaunchToBoard();
    CountProps();
    OpenPanel();
    const Members decided = {{"GOLD", "x  250"}, {"PROPERTY", "x  1"}, {"MATERIAL", "x  1"}};
    for (const auto& [type, amount] : decided) {
        // An interval of 0 lifts the cool-down, so three plays can follow each other on one open
        // panel. The total is 250 each time, yet only the coins show it; a prop and a piece show
        // "x  1".
        Network().Next(kEnd, Script::Set({{"data.adv.extensions.pieces.reward.type", type},
                                          {"data.adv.extensions.pieces.plumplums.interval", 0},
                                          {"data.adv.rewards", Json::Array({Json::Object({{"total", "250"}})})}}));
        EXPECT_EQ(Play(kSurpriseBubble), amount.Text()) << type;
        EXPECT_EQ(IsShown("pieceBadge"), type == "MATERIAL");
        Claim();
    }
    // Of the three kinds, the prop alone reaches the host's award callback.
    EXPECT_EQ(props, 1);
}

TEST_F(PiecesJourney, NoVideoPlaysBeyondTheQuotaOrOutsideTheCampaign) {
    LaunchToBoard();
    // The first state uses up both quotas at once, 10 bubbles and 5 spins; the other two lie
    // before and after the campaign.
    const std::pair<Members, const char*> cases[] = {
        {{{"plumplums.level", 10}, {"spins.level", 5}}, "many times today"},
        {{{"status", 0}}, "hasn't started yet"},
        {{{"status", 2}}, "has expired"}};
    for (const auto& [state, toast] : cases) {
        OpenPanel(state);
        for (const char* button : {kPieceBubble, "m_StartBtn"}) {
            Tap(button);
            EXPECT_THAT(Toast(), HasSubstr(toast)) << button;
            EXPECT_FALSE(IsPlaying());
            // Both buttons expect the same words, so a toast left over from the first could pass
            // for the second's.
            Wait(2.1);
        }
        Leave();
    }
    EXPECT_EQ(Settles(), 0u);
}

TEST_F(PiecesJourney, EveryFailureGivesTheButtonsBack) {
    LaunchToBoard();
    // A begin answer with no activity state reports a failure to the host.
    Network().Next(kBegin, Script::Set({{"data.adv.extensions", nullptr}}).ForGame("pieces"));
    Open("Fragment");
    Wait(1);
    EXPECT_THAT(Heard(), ElementsAre("OnFailed NetError"));

    OpenPanel();
    const auto failsToPay = [this](const char* button) {
        TapWhenReady(button);
        // Waits for the play itself to end, since with no reward there is no dialog to wait for.
        WaitUntil([] { return !IsPlaying(); });
        EXPECT_FALSE(IsShown("m_GetBtn")) << button;
        EXPECT_THAT(LitSlots(), ElementsAre());
    };
    for (const char* button : {kPieceBubble, "m_StartBtn"}) {
        // One answer is an error code, the other a success whose activity state is text instead of
        // an object. The player sees the same toast for both.
        for (const Script& answer : {Script::Set({{"code", 7}}), Script::Set({{"data.adv.extensions.pieces", "?"}})}) {
            Network().Next(kEnd, answer);
            failsToPay(button);
            EXPECT_EQ(Toast(), "network error");
        }
    }
    for (const AdMode mode : {AdMode::Early, AdMode::Fail}) {
        GetDevice().SetAdMode(mode);
        for (const char* button : {kPieceBubble, "m_StartBtn"}) failsToPay(button);
    }
    // Two buttons times two bad answers make 4 settlements, and the broken ads add none. Each
    // button was started 4 times, twice for the answers and twice for the ads.
    EXPECT_EQ(Settles(), 4u);
    EXPECT_EQ(Tracked("Fragments_LuckySpin_spin"), 4);
    EXPECT_EQ(Tracked("Fragments_BubbleofPuzzles_click"), 4);
}

TEST_F(PiecesJourney, WhatTheStateLacksIsHidden) {
    LaunchToBoard();
    OpenPanel({{"plumplums", nullptr}, {"spins", nullptr}, {"pieces", nullptr}});
    for (const char* part : {"m_BubbleItemView", "m_LuckySpinItemView", "m_MyPrizeItemView"})
        EXPECT_FALSE(IsShown(part));
    Leave();

    // A list of one offer replaces the whole list, so the second bubble and the second slot must
    // go unseen.
    const Json oneOffer = Json::Array({Json::Object({{"id", "s1"}, {"type", "GOLD"}})});
    // The zero target goes in as well because the bar shows a count divided by its target.
    OpenPanel({{"plumplums.pieces", oneOffer}, {"spins.pieces", oneOffer}, {"pieces.0.target", 0}});
    EXPECT_TRUE(IsShown("BubbleItem0") && IsShown("LuckySpinItem0"));
    EXPECT_FALSE(IsShown("BubbleItem1") || IsShown("LuckySpinItem1"));

    // The ring holds just s1, so s5 has no slot to stop at. The reward is still given, no slot
    // lights up and the play ends.
    Network().Next(kEnd, StateWith({{"reward.id", "s5"}, {"reward.type", "MATERIAL"}}));
    EXPECT_EQ(Play("m_StartBtn"), "x  1");
    EXPECT_THAT(LitSlots(), ElementsAre());
    EXPECT_FALSE(IsPlaying());
}

TEST_F(PiecesJourney, TellsOfPrizesAndRulesAndTracksTheStay) {
    LaunchToBoard();
    OpenPanel();
    Tap(PrizeRow(1));
    EXPECT_EQ(TextOf("m_GetPrizeItemView/Root/m_Text"),
              "Not Enough Puzzles\n  Collect 30 Puzles could redeem\n Pocket Camera");
    TapWhenReady("m_Ok");
    TapWhenReady("m_Rules");
    EXPECT_THAT(TextOf("m_Texts"), HasSubstr("in Lumo from 2026-01-01 to 2026-01-31"));
    EXPECT_THAT(TextOf("m_Texts"), HasSubstr("; \n(2)  Redeem  30  Pocket Camera  Puzzles for a  Pocket Camera; \n"));
    TapWhenReady("m_Enter");
    // Stops the test here if no mail was opened, as the next line reads the first entry.
    ASSERT_EQ(GetDevice().GetJournal().mails.size(), 1u);
    EXPECT_THAT(GetDevice().GetJournal().mails[0].to, ElementsAre(TextOf("m_Email")));
    TapWhenReady("m_DetailView/Root/m_Close");
    TapWhenReady("m_Back");
    TapWhenReady("m_Stay");
    // Choosing to stay keeps the visit going: one OnDestroy follows, and one time covers the whole
    // stay. The taps and waits add to these 2 s, so the reported whole seconds may be 3 or 4.
    Wait(2);
    Leave();
    EXPECT_THAT(Heard(), ElementsAre("OnShow", "OnDestroy UserClose"));
    ASSERT_EQ(Tracked("Fragments_time"), 1);
    EXPECT_THAT(GetDevice().EventsNamed("Fragments_time")[0].values["time"], testing::AnyOf("3", "4"));
}

TEST_F(PiecesJourney, ThePopupKeepsToItsScheduleAndClearOfTheBoardTheGunAndTheFreeBubbles) {
    Server().SetConfigValue("RewardConfig.showFreeBubble", true);
    // The first popup is due after 20 s and the next one 5 s after a play, which is why 4.5 s
    // after the claim there must be none and shortly afterwards there is.
    LaunchWithPopup(20, 5);
    FillFreeBubbleLane();
    EXPECT_FALSE(IsShown(kPopup));
    WaitFor(kPopupBubble);
    // Long enough to go up the strip and come back.
    for (int i = 0; i < 80; ++i) {
        Wait(0.2);
        EXPECT_FALSE(MeetsBoardGunOrAFreeBubble(Probe::Require(kPopupBubble)))
            << "after " << i + 1 << " steps of 0.2 s";
    }

    Play(kPopupBubble);
    Claim();
    Wait(4.5);
    EXPECT_FALSE(IsShown(kPopup));
    WaitFor(kPopupBubble, 1);

    // Closing the panel takes the bubble away, and with the plays used up it stays away.
    OpenPanel({{"plumplums.level", 10}});
    // With no delay left, the popup would be due at once if plays remained, so its absence comes
    // from the level of 10.
    DebrisDataManager::ins().bubbleShowLimit = R"({"play_countdown": 0})";
    Leave();
    Wait(1);
    EXPECT_FALSE(IsShown(kPopup));
}

TEST_F(PiecesJourney, TheHostCanAskForThePopupThatTheSettingsLeaveOff) {
    LaunchToBoard();
    const Script atOnce = Script::Set({{"data.adv.extensions_json.subAction", R"({"begin_countdown": 0})"}});
    // A standing answer, so whichever begin request fetches the schedule gets a delay of 0.
    Network().Always(kBegin, atOnce.ForGame("pieces"));
    TvSDK::Fragment::SetAutoOpenState(true);
    WaitFor(kPopupBubble, 1);
    Play(kPopupBubble);
    Claim();
    // Asking again straight after a play brings nothing within 2 s.
    TvSDK::Fragment::SetAutoOpenState(true);
    Wait(2);
    EXPECT_FALSE(IsShown(kPopup));
}

TEST_F(PiecesJourney, APropIsKeptWhenThePanelClosesWithRepliesAndPicturesOut) {
    LaunchToBoard();
    CountProps();
    // Pictures stay unanswered from here on, so the panel has to open and play without them.
    Network().Always("/pictures/*", Script::Real().Held());
    const Script prop =
        Script::Set({{"data.adv.extensions.pieces.reward", Json::Object({{"id", "s4"}, {"type", "PROPERTY"}})},
                     {"data.adv.extensions.pieces.spins.interval", 0},
                     {"data.adv.rewards", Json::Array({Json::Object({{"total", "1"}})})}});
    // Returns as soon as the settlement is sent, which lets the caller close the panel while a
    // held reply is still out.
    const auto playUntilSettling = [&](const char* button, const Script& answer) {
        const std::size_t before = Settles();
        OpenPanel({{"plumplums.pieces.0.type", "PROPERTY"}});
        Network().Next(kEnd, answer);
        TapWhenReady(button);
        WaitUntil([&] { return Settles() > before; });
    };

    playUntilSettling("m_StartBtn", prop);
    // Here the reply has arrived but the reward is never claimed; leaving must hand over the prop
    // all the same.
    WaitUntil([this] { return Tracked("Fragments_LuckySpin_getclick") == 1; });
    Leave();
    EXPECT_EQ(props, 1);

    for (const char* button : {"m_StartBtn", kPieceBubble}) {
        playUntilSettling(button, prop.Held());
        View::BaseView::CloseAll();
        // Lets a frame pass after closing, so that the reply reaches a game whose panel is already
        // gone.
        Step();
        Network().Release();
        Wait(1);
    }
    // One prop from the unclaimed dialog and one from each of the two late replies.
    EXPECT_EQ(props, 3);
}

TEST_F(PiecesJourney, PicturesThatFailLeaveThePanelUsable) {
    LaunchToBoard();
    // The first picture request is cut off, the second gets a 404 and the rest get a body that is
    // no picture. Names, plays and counts must work regardless.
    Network().Next("/pictures/*", Script::Drop());
    Network().Next("/pictures/*", Script::Status(404));
    Network().Always("/pictures/*", Script::Raw("<html>no picture</html>"));
    OpenPanel({{"pieces.0.icon", "file:///etc/hostname"}});
    EXPECT_EQ(PrizeRow(0).Find<Text>("m_ItemName")->GetText(), "Cloud Headphones");
    EXPECT_EQ(Play(kPieceBubble), "x  1");
    Claim();
    EXPECT_EQ(PiecesOf(0), "1");

    Network().ClearScripts();
    // Copied, not referenced, because the node that holds it goes away with the panel.
    const SpritePtr placeholder = PictureOf("LuckySpinItem0/m_Image");
    Leave();
    OpenPanel();
    // Opening the panel again fetches the picture anew; an earlier failure is not remembered.
    EXPECT_NE(PictureOf("LuckySpinItem0/m_Image"), placeholder);
}

}  // namespace

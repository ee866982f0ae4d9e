/*
 * Exercises the drifting icons that invite players to test partner games, from the list request
 * through the page to joining. An icon appears once the balance meets its partner's condition,
 * gives way to the partner's page when tapped, and returns if the page closes or fails to open; a
 * successful join removes it for good. The tests change the list, hold or spoil single replies,
 * and then count icons and read the opened addresses. Coins are set at the start or raised later,
 * followed by a notice of the change.
 */
#include "core/login/LoginUserInfo.h"
#include "frame/view/BaseView.h"
#include "game/screens/TLMgr.h"
#include "platform/graphics/Image.h"
#include "platform/input/Probe.h"
#include "platform/text/Strings.h"
#include "support/CashOutTest.h"

namespace {

using namespace Torvane::SDK;
using platform::Json;
using platform::Probe;
using sandbox::Script;
using testing::ElementsAre;
using testing::IsEmpty;

// The exact path, so it matches the list alone; the wildcard below matches a partner's details.
constexpr char kList[] = "GET /game/recruit";
constexpr char kDetail[] = "GET /game/recruit/*";
constexpr char kJoin[] = "POST /game/recruit";
constexpr char kKitePicture[] = "/pictures/kitecove_page.png";
constexpr char kLayer[] = "TvRecruitView";
constexpr char kPage[] = "TvRecruitDetailView";
// Enough for Kite Cove but not for mossgarden, which takes the amount below.
constexpr double kCoinsForOne = 200'000;
constexpr double kCoinsForBoth = 1'000'000;

class RecruitJourney : public CashOutTest {
protected:
    // The standing answer. A test's own Next script takes precedence for one request.
    RecruitJourney() { Network().Always(kList, Script::Real()); }

    void StartWithCoins(double coins) {
        StartWith(0, coins);
        Wait(0.3);
    }

    static std::size_t Icons() { return Probe::FindAll("mIcon").size(); }

    /// The icon on top, which no other can cover.
    void OpenPage() {
        TapWhenReady("mIcon");
        WaitFor(kPage);
    }
};

TEST_F(RecruitJourney, APartnerWaitsForItsBalanceAndLeavesOnceJoined) {
    // One coin short of the condition, so the icon must still be held back.
    StartWithCoins(kCoinsForOne - 1);
    EXPECT_EQ(Icons(), 0u);
    LoginUserInfo::LoginABServerSuc();
    Wait(0.2);
    LoginUserInfo::SetAccount(eCurrency::GOLD, kCoinsForOne);
    LoginUserInfo::NoticeAccountChange();
    WaitFor("mIcon");
    // Another login must not add a second icon for a partner already shown.
    LoginUserInfo::LoginABServerSuc();
    Wait(0.3);
    EXPECT_EQ(Icons(), 1u);

    OpenPage();
    EXPECT_EQ(TextOf("mTopTxt"), "Kite Cove is looking for testers!");
    // The icon is away while its page is open, and closing the page brings it back for a second
    // visit.
    EXPECT_EQ(Icons(), 0u);
    Tap("mCloseBtn");
    EXPECT_FALSE(IsShown(kPage));
    OpenPage();
    Tap("mJoinBtn");
    // The second tap comes while the first join is under way and must not send another request.
    Tap("mJoinBtn");
    WaitUntilGone(kPage);
    EXPECT_EQ(Network().Sent(kJoin).size(), 1u);
    EXPECT_EQ(Server().Requests("/game/recruit").back(), Json::Object({{"game", "kitecove"}, {"type", "1"}}));
    EXPECT_THAT(GetDevice().GetJournal().addresses, ElementsAre("https://kitecove.example/join"));
    EXPECT_THAT(Events("Recruitid_"),
                ElementsAre("Recruitid_kitecove_entrance_click", "Recruitid_kitecove_pageshow_touchoff",
                            "Recruitid_kitecove_entrance_click", "Recruitid_kitecove_pageshow_touchoff",
                            "Recruitid_kitecove_pageshow_click", "Recruitid_kitecove_pageshow_click_success"));

    // The other partner was still held back, and went with the layer.
    LoginUserInfo::SetAccount(eCurrency::GOLD, kCoinsForBoth);
    LoginUserInfo::NoticeAccountChange();
    Wait(0.3);
    EXPECT_FALSE(IsShown(kLayer));
}

TEST_F(RecruitJourney, APartnerListedTwiceGetsOneIcon) {
    // The second entry now names the first one's partner. The coins would do for both entries, so
    // the single icon comes from the repeated name.
    Network().Next(kList, Script::Set({{"data.1.game", "kitecove"}}));
    StartWithCoins(0);
    LoginUserInfo::SetAccount(eCurrency::GOLD, kCoinsForBoth);
    LoginUserInfo::NoticeAccountChange();
    Wait(0.3);
    EXPECT_EQ(Icons(), 1u);
}

TEST_F(RecruitJourney, AnIconTakesAFewOfItsPicturesAndTheirAddressesReachTheLogEscaped) {
    // The name carries a terminal colour code, a line break followed by words shaped like a log
    // entry, and a character that reverses the direction of text.
    const std::string forged = "\x1b[31m.png\r\n12:00:00.000 error  forged\u202e";
    std::vector<std::string> addresses;
    for (int i = 0; i < 50; ++i)
        addresses.push_back(Server().Address() + "/pictures/none" + std::to_string(i) + forged);
    Network().Next(kList, Script::Set({{"data.0.icon", platform::Join(addresses, ",")}}));
    StartWithCoins(kCoinsForBoth);
    Wait(0.3);

    // Of 50 addresses the first 8 are requested, numbers 0 to 7, which is why the log is searched
    // for none7.
    EXPECT_EQ(Network().Sent("/pictures/none*").size(), 8u);
    EXPECT_TRUE(log.Contains("A recruit's pictures held 50 items; the first 8 are kept"));
    EXPECT_TRUE(log.Contains("/pictures/none7\\x1b[31m.png\\x0d\\x0a12:00:00.000 error  forged\\u{202e}"));
    // Looks through the whole log, so the raw characters may not slip in through some other
    // message either.
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find_first_of("\x1b\r\n"), std::string::npos) << line;
        EXPECT_EQ(line.find("\u202e"), std::string::npos) << line;
    }
}

TEST_F(RecruitJourney, AnIconDriftsClearOfTheBoardTheGunAndTheFreeBubblesAndTurnsItsPictures) {
    // The page's picture stands for one that is far too large for an icon.
    const std::string pictures = Server().Address() + "/pictures/";
    // A coin condition that is no number does not hold the first partner back. The second needs
    // 0.5 in cash and the player starts with 0, so one icon is expected.
    Network().Next(kList, Script::Set({{"data.0.icon", pictures + "kitecove_page.png," + pictures + "kitecove_2.png"},
                                       {"data.0.condition.coin_balance", "plenty"},
                                       {"data.1.condition.coin_balance", "0"},
                                       {"data.1.condition.cash_balance", "0.5"}}));
    Server().SetConfigValue("RewardConfig.showFreeBubble", true);
    StartWithCoins(0);
    FillFreeBubbleLane();
    ASSERT_EQ(Icons(), 1u);
    const platform::Node& icon = Probe::Require("mIcon");
    // The width stays 40 however large the picture is.
    EXPECT_FLOAT_EQ(icon.Size().x, 40);

    // Long enough to go up the strip and come back.
    for (int second = 0; second < 16; ++second) {
        const platform::Vec2 place = Probe::Centre(icon);
        // Keeps its own hold on the picture, so the comparison stays valid after the icon has
        // moved on to the next one.
        const platform::SpritePtr picture = icon.Get<platform::Image>()->GetSprite();
        Wait(1);
        EXPECT_NE(Probe::Centre(icon), place);
        // Measured on the parent, so whatever surrounds the picture has to stay clear as well.
        EXPECT_FALSE(MeetsBoardGunOrAFreeBubble(*icon.Parent())) << "after " << second + 1 << " s";
        EXPECT_NE(icon.Get<platform::Image>()->GetSprite(), picture);
    }
}

TEST_F(RecruitJourney, TheIconsStandAsideWhileOneOfTheGamesScreensIsOpen) {
    StartWithCoins(kCoinsForBoth);
    ASSERT_EQ(Icons(), 2u);
    Lumo::TLMgr::Instance().EnterLevelView();
    WaitFor("LevelView");
    EXPECT_EQ(Icons(), 0u);

    Tap("m_backBtn");
    WaitUntilGone("LevelView");
    // Both return without a new list or a change of balance.
    EXPECT_EQ(Icons(), 2u);
}

TEST_F(RecruitJourney, ARefusedJoinCanBeTriedAgainAndOpensNoLinkWithoutTheApp) {
    GetDevice().SetMessagingAppInstalled(false);
    StartWithCoins(kCoinsForBoth);
    OpenPage();
    // Discards what opening the page recorded, so the list at the end starts with the first join.
    Events();
    Network().Next(kJoin, Script::Refuse());
    Tap("mJoinBtn");
    Wait(0.2);
    EXPECT_EQ(TextOf("middleTip"), "Net error");
    // The refused partner's icon is already back, although its page stays open for the second try.
    EXPECT_EQ(Icons(), 2u);

    Tap("mJoinBtn");
    WaitUntilGone(kPage);
    EXPECT_EQ(TextOf("middleTip"), "You have not installed What app, please try again later!");
    // The join itself succeeded, so the partner leaves even though no link could be opened.
    EXPECT_EQ(Icons(), 1u);
    EXPECT_THAT(GetDevice().GetJournal().addresses, IsEmpty());
    EXPECT_THAT(Events("Recruitid_"),
                ElementsAre("Recruitid_mossgarden_pageshow_click", "Recruitid_mossgarden_pageshow_click_fail",
                            "Recruitid_mossgarden_pageshow_click", "Recruitid_mossgarden_pageshow_click_no_success"));
}

TEST_F(RecruitJourney, AJoinOutlivesItsPageAndLeavesTheNextPartnersOpen) {
    StartWithCoins(kCoinsForBoth);
    OpenPage();
    Network().Next(kJoin, Script::Real().Held());
    Tap("mJoinBtn");
    Tap("mCloseBtn");
    // OpenPage taps the icon on top, so the other partner has to be raised for its page to be the
    // next one.
    Probe::FindAll("mItem").front()->BringToFront();
    OpenPage();
    Network().Release();
    Wait(1.5);
    // The late reply still opens the link of the partner that was joined, and must not close the
    // page now showing.
    EXPECT_THAT(GetDevice().GetJournal().addresses, ElementsAre("https://mossgarden.example/join"));
    EXPECT_EQ(TextOf("mTopTxt"), "Kite Cove is looking for testers!");
    Tap("mCloseBtn");
    EXPECT_EQ(Icons(), 1u);
}

TEST_F(RecruitJourney, OfTwoQuickTapsTheLaterGetsThePageAndTheEarlierItsIcon) {
    StartWithCoins(kCoinsForBoth);
    // Keeps the first page waiting for its picture, so the second tap arrives before that page can
    // open.
    Network().Next("/pictures/mossgarden_page.png", Script::Real().Held());
    Tap("mIcon");
    Wait(0.1);
    OpenPage();
    // Noted before the release: the earlier partner's picture must not replace it when it finally
    // arrives.
    const platform::SpritePtr picture = Probe::Require("mRewardIcon").Get<platform::Image>()->GetSprite();
    Network().Release();
    Wait(0.2);
    EXPECT_EQ(Probe::Require("mRewardIcon").Get<platform::Image>()->GetSprite(), picture);
    Tap("mCloseBtn");
    EXPECT_EQ(Icons(), 2u);
}

TEST_F(RecruitJourney, WhateverFailsGivesTheIconBack) {
    Network().Always("/pictures/mossgarden_1.png", Script::Raw("no picture"));
    Network().Always("/pictures/kitecove_2.png", Script::Drop());
    StartWithCoins(kCoinsForBoth);
    // The last value tells whether a toast is due; of these four failures, only the server's
    // refusal shows one.
    const std::tuple<const char*, Script, bool> failures[] = {{kKitePicture, Script::Status(404), false},
                                                              {kKitePicture, Script::Raw("no picture"), false},
                                                              {kDetail, Script::Data(Json::Object()), false},
                                                              {kDetail, Script::Refuse(), true}};
    for (const auto& [request, script, toasts] : failures) {
        // One icon despite coins for both: a partner with no usable picture gets none, while Kite
        // Cove keeps its icon after losing one. From the second round on, this also proves that
        // the last failure gave the icon back.
        ASSERT_EQ(Icons(), 1u);
        Network().Next(request, script);
        Tap("mIcon");
        Wait(0.4);
        EXPECT_FALSE(IsShown(kPage));
        EXPECT_FALSE(IsShown("GameLoadingUI"));
        EXPECT_EQ(IsShown("middleTip"), toasts);
    }
    // After four failures the same icon still opens its page.
    OpenPage();
}

TEST_F(RecruitJourney, PicturesMayArriveAfterTheirViewsHaveClosed) {
    // Holds back one picture for the icon and one for the page, so both come in after their views
    // have gone.
    Network().Next("/pictures/kitecove_2.png", Script::Real().Held());
    Network().Next(kKitePicture, Script::Real().Held());
    StartWithCoins(kCoinsForOne);
    Tap("mIcon");
    Wait(0.3);
    EXPECT_TRUE(IsShown("GameLoadingUI"));
    // Spares the loading screen, which has to close by itself once the page's picture arrives with
    // nothing left to show it on.
    View::BaseView::CloseAllBut({"GameLoadingUI"});
    Network().Release();
    Wait(0.2);
    EXPECT_FALSE(IsShown(kPage));
    EXPECT_FALSE(IsShown("GameLoadingUI"));
}

}  // namespace

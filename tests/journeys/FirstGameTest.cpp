/*
 * Follows a new player from the tutorial to a real board and across a restart, with a working
 * network, without one and with sign-in refused, because play must not depend on the server.
 * Boards in play are compared cell by cell, the preview of a saved one as a sorted list of powers.
 * A second fixture opens a guided bubble over the tutorial and checks that presses still reach the
 * dots.
 */
#include <algorithm>

#include "game/board/Board.h"
#include "game/board/DotCtrl.h"
#include "game/board/GameMgr.h"
#include "game/save/GameArchive.h"
#include "platform/input/Input.h"
#include "platform/json/Enum.h"
#include "support/GameTest.h"

namespace {

using namespace Lumo;

// NameOf turns these names into the suffixes of the test names, where Google Test accepts letters,
// digits and underscores.
LUMO_ENUM(Connection, Working, NoNetwork, SignInRefused);

class FirstGameJourney : public GameTest, public testing::WithParamInterface<Connection> {
protected:
    // Flattening gives up the positions, but the sorted list still reveals a missing, additional
    // or changed dot.
    static std::vector<int> Sorted(const Powers& powers) {
        std::vector<int> all;
        for (const auto& row : powers) all.insert(all.end(), row.begin(), row.end());
        std::ranges::sort(all);
        return all;
    }
    /// The powers of the dots drawn for the saved board before it is in play.
    static std::vector<int> SavedPowersShown() {
        std::vector<int> shown;
        for (platform::Node* dot : GameMgr::Instance().GetBoard().GetNode()->Find("saved")->Children()) {
            // Hidden dots are left out, so the list is empty once the real board has replaced the
            // preview.
            if (dot->IsActiveInScene()) shown.push_back(dot->Get<DotCtrl>()->GetInfo().pow);
        }
        std::ranges::sort(shown);
        return shown;
    }
};

TEST_P(FirstGameJourney, TheTutorialLeadsToABoardThatARestartContinues) {
    // The fault is set before Launch, so it is present from the first request on.
    if (GetParam() == Connection::NoNetwork) Network().SetReachable(false);
    if (GetParam() == Connection::SignInRefused) Network().Always("/user/login", sandbox::Script::Refuse());
    Launch();
    WaitFor("m_noviceHand", 60);
    Wait(1);
    Link({{0, 0}});
    EXPECT_EQ(BoardPowers(), (Powers{{1, 1}})) << "one dot is no link";

    Link({{0, 0}, {0, 1}});
    WaitForBoard();
    EXPECT_FALSE(IsShown("m_noviceHand"));
    // The tutorial's own link is not counted, so three further merges bring the count to exactly
    // 3.
    EXPECT_EQ(GameArchive::LinkCount(), 0);
    for (int merge = 0; merge < 3; ++merge) {
        Link(bot.FindLink(3));
        WaitForBoard();
    }
    EXPECT_EQ(GameArchive::LinkCount(), 3);
    const Powers played = BoardPowers();

    Kill();
    Launch();
    // Plants a foreign best between the launch and the continuation; a board that took it over
    // would report 30 as its MaxPow.
    GameArchive::SetBestPowEachRound(30);
    TapWhenReady("m_continueBtn", 60);
    // One second later the ready-go is still playing.
    Wait(1);
    EXPECT_TRUE(GameMgr::Instance().GetBoard().GetGrid().empty()) << "the board is in play only after the ready-go";
    EXPECT_EQ(SavedPowersShown(), Sorted(played)) << "the saved board shows while the ready-go plays";
    WaitForBoard();
    EXPECT_EQ(BoardPowers(), played);
    EXPECT_TRUE(SavedPowersShown().empty());
    EXPECT_EQ(GameMgr::Instance().MaxPow(), kOpeningBestPow) << "another game's best must not rewrite this board";
}

class TutorialJourney : public GameTest {};

TEST_F(TutorialJourney, TheFirstBubblesGuideLeavesTheTutorialsDotsToTheFinger) {
    Launch();
    WaitFor("m_noviceHand", 60);
    // Beside the second dot, where the guide's ring widens over it.
    Open("BubbleGame", {"2"});
    WaitFor("PanelBubbleGuide/quan");
    // Twelve looks, 0.1 seconds apart, follow the ring's motion for about 1.2 seconds, since a
    // single look could miss the moment when it covers a dot.
    for (int glance = 0; glance < 12; ++glance) {
        for (const app::Bot::Cell cell : {app::Bot::Cell{0, 0}, app::Bot::Cell{0, 1}}) {
            const platform::Node* hit = platform::TheInput().Raycast(app::Bot::Aim(cell));
            ASSERT_TRUE(hit && hit->Get<DotCtrl>()) << "a press on dot " << cell.column << " goes to "
                                                    << (hit ? hit->Path() : "nothing") << " after " << glance;
        }
        Wait(0.1);
    }
    Link({{0, 0}, {0, 1}});
    WaitForBoard();
    EXPECT_TRUE(GameArchive::PlayGuide());
    // The bubble has to survive the tutorial and still open its chest.
    TapWhenReady("btn_bubble");
    WaitFor("BoxGameView", 3);
}

INSTANTIATE_TEST_SUITE_P(, FirstGameJourney,
                         testing::Values(Connection::Working, Connection::NoNetwork, Connection::SignInRefused),
                         [](const auto& run) { return std::string(platform::NameOf(run.param)); });

}  // namespace

#include "game/board/GameMgr.h"
#include "game/save/GameArchive.h"
#include "platform/json/Enum.h"
#include "support/GameTest.h"

namespace {

using namespace Lumo;

LUMO_ENUM(Connection, Working, NoNetwork, SignInRefused);

class FirstGameJourney : public GameTest, public testing::WithParamInterface<Connection> {};

TEST_P(FirstGameJourney, TheTutorialLeadsToABoardThatARestartContinues) {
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
    EXPECT_EQ(GameArchive::LinkCount(), 0);
    for (int merge = 0; merge < 3; ++merge) {
        Link(bot.FindLink(3));
        WaitForBoard();
    }
    EXPECT_EQ(GameArchive::LinkCount(), 3);
    const Powers played = BoardPowers();

    Kill();
    Launch();
    GameArchive::SetBestPowEachRound(30);
    TapWhenReady("m_continueBtn", 60);
    WaitForBoard();
    EXPECT_EQ(BoardPowers(), played);
    EXPECT_EQ(GameMgr::Instance().MaxPow(), kOpeningBestPow) << "another game's best must not rewrite this board";
}

INSTANTIATE_TEST_SUITE_P(, FirstGameJourney,
                         testing::Values(Connection::Working, Connection::NoNetwork, Connection::SignInRefused),
                         [](const auto& run) { return std::string(platform::NameOf(run.param)); });

}  // namespace

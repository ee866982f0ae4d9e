/*
 * Plays the merging-dots board through simulated touches and compares dots, score, coins, save and
 * tracked events with exact expectations. BoardJourney launches the game, puts a known board in
 * place and lets the bot link dots; FastPlayJourney builds long runs of pseudo-random strokes on
 * top of it. Results are read from GameMgr, GameArchive and the sandbox server, so a test has to
 * launch before it sets a board and let the board come to rest before it reads the settled dots.
 * Server and network settings that a scenario depends on are made before the launch.
 */
#include "game/board/Board.h"
#include "game/board/GameMgr.h"
#include "game/save/GameArchive.h"
#include "platform/graphics/Line.h"
#include "platform/input/Input.h"
#include "platform/input/Probe.h"
#include "platform/scene/Camera.h"
#include "support/GameTest.h"

namespace {

using namespace Lumo;
using namespace platform;
using app::Bot;
using testing::ElementsAre;

class BoardJourney : public GameTest {
protected:
    static GameMgr& Game() { return GameMgr::Instance(); }
    static std::size_t HintPoints() { return Probe::Require("Board/hint").Get<Line>()->Points().size(); }

    // Stores the level before entering it, because a pass is checked against the archive: starting
    // level 1 must leave 2 there, and starting 99 must leave 100.
    void StartLevel(int level) {
        GameArchive::SetLevel(level);
        Game().GotoLevel(level, true, false, false, GameMode::Level);
        WaitForBoard();
    }

    void DeclineGunReward() {
        TapWhenReady("m_closeBtn");
        WaitUntilGone("GunSettleView");
    }

    /// The gun and the level's pass then show no view that would have to be claimed.
    void LaunchWithoutRewards() {
        // The script has to be in place before LaunchToBoard, since signing in is part of the
        // launch.
        Network().Always("/user/login", sandbox::Script::Refuse());
        LaunchToBoard();
    }

    // Rows are listed from top to bottom, whereas a Bot::Cell is {row, column} counted from the
    // bottom left, so cell {1, 2} is the 1 in the middle of the fourth line. Each number is a
    // power: 1 is the dot 2, and 5 is the dot 32. The five 1s form one chain, {0,0}, {0,1}, {1,2},
    // {0,3}, {0,4}, on which several tests rely.
    const Powers twosAtTheBottom{{3, 4, 3, 4, 3},  //
                                 {5, 2, 5, 2, 5},
                                 {3, 4, 3, 4, 3},
                                 {2, 5, 1, 5, 2},
                                 {1, 1, 2, 1, 1}};
};

TEST_F(BoardJourney, ALinkTakesEqualNeighboursAndMergesIntoItsLastDot) {
    LaunchToBoard();
    SetBoard(twosAtTheBottom);
    const double coins = Server().Balance(sandbox::Currency::Coins);

    // Cell {1, 0} holds a 2 and {0, 3} does not touch {0, 0}, so only {0, 1} and {1, 2} join.
    // Three dots of 2 add up to 6, which is shown as 4, the next lower power of two.
    bot.Trace({{0, 0}, {1, 0}, {0, 3}, {0, 1}, {1, 2}});
    EXPECT_EQ(TextOf("m_tempDot"), "4") << "neither another power nor a distant dot joins";
    // The fourth and fifth dots bring the sum to 10, shown as 8; {0, 0} is in the link already and
    // adds nothing.
    for (const Bot::Cell cell : {Bot::Cell{0, 3}, {0, 4}, {0, 0}}) Move(Bot::Aim(cell));
    EXPECT_EQ(TextOf("m_tempDot"), "8");
    // Moving back to the last dot but one unlinks {0, 4}. The remaining four make 8 at {0, 3}, and
    // the 1 still standing at the right of the bottom row proves that the fifth was let go.
    Move(Bot::Aim({0, 3}));
    Release();
    EXPECT_FALSE(IsShown("m_tempDot"));
    WaitForBoard();

    // Columns 0 and 1 drop by one row. Column 2 lost its second dot, not its lowest, so the 2
    // stays at the bottom and a 3 comes down on it.
    EXPECT_THAT(BoardPowers()[4], ElementsAre(2, 5, 2, 3, 1));
    EXPECT_THAT(BoardPowers()[3], ElementsAre(3, 4, 3, 5, 2));
    EXPECT_EQ(Game().Score(), 8);
    EXPECT_EQ(Server().Balance(sandbox::Currency::Coins), coins + 8);
    EXPECT_EQ(Tracked("game_play_clearUp4"), 1);
    EXPECT_EQ(GameArchive::GameInfo(), SaveText(Game().GetBoard().GetGrid()));
}

TEST_F(BoardJourney, ANewBestFiresTheGunAndRaisesTheLowestDots) {
    LaunchToBoard();
    // Four dots of 32 make 128, which is power 7 and a new best.
    SetBoard({{1, 2, 1, 2, 1}, {3, 4, 3, 4, 3}, {1, 2, 1, 2, 1}, {3, 4, 3, 4, 3}, {5, 5, 5, 5, 1}});
    Link({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    EXPECT_EQ(Game().Status(), GameStatus::Settle);
    WaitFor("GunSettleView");
    WaitForBoard();

    // The 1 in the right corner has become a 2, which is the raising of the lowest dots; the other
    // columns only dropped or merged.
    EXPECT_THAT(BoardPowers()[4], ElementsAre(3, 4, 3, 7, 2));
    EXPECT_EQ(TextOf("m_bestDot"), "128");
    EXPECT_EQ(GameArchive::BestPowEachRound(), 7);
    // A shot fired for a new best is not added to the shot count, unlike one earned by the length
    // of the link.
    EXPECT_EQ(GameArchive::GunShotCount(), 0);
    EXPECT_EQ(Tracked("game_best"), 1);
}

TEST_F(BoardJourney, AGunLengthLinkCountsAsAShotAndNeverAsANewBest) {
    // Four is one of the listed lengths, so a merge to 128 takes the other course here: the shot
    // is counted, and the round's best stays at 1 although MaxPow reaches 7.
    Server().SetConfigValue("RewardConfig.countForShot", Json::Array({4, 9}));
    LaunchToBoard();
    SetBoard(Powers(5, {5, 5, 5, 5, 5}));
    Link({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    DeclineGunReward();

    EXPECT_EQ(GameArchive::GunShotCount(), 1);
    EXPECT_EQ(GameArchive::BestPowEachRound(), 1);
    EXPECT_EQ(Game().MaxPow(), 7);
}

TEST_F(BoardJourney, TheHintTracesALinkUntilThePlayerPresses) {
    LaunchToBoard();
    SetBoard(twosAtTheBottom);
    // Five points are the whole chain of 1s, one point for each dot.
    WaitUntil([] { return HintPoints() == 5; }, 4, "the hint");
    // The finger stays down for as long as the hint was allowed to take, so a hint that ignored
    // the press would be back by the time of the check.
    Press(Bot::Aim({4, 4}));
    Wait(4);
    EXPECT_EQ(HintPoints(), 0);
    Release();
    WaitUntil([] { return HintPoints() == 5; }, 4, "the hint to come back");
}

TEST_F(BoardJourney, ABoardWithoutAMoveIsGivenOne) {
    LaunchToBoard();
    // Rows of 1 and 2 alternate with rows of 3 and 4, so no dot equals a neighbour, not even
    // diagonally.
    SetBoard({{1, 2, 1, 2, 1}, {3, 4, 3, 4, 3}, {1, 2, 1, 2, 1}, {3, 4, 3, 4, 3}, {1, 2, 1, 2, 1}});
    ASSERT_TRUE(bot.FindLink(2).empty());
    Wait(6);
    // The first dot has turned from 1 to 2 to match the one on its right; the rest of the row is
    // unchanged.
    EXPECT_THAT(BoardPowers()[4], ElementsAre(2, 2, 1, 2, 1));
    EXPECT_TRUE(BoardIsWhole());
}

TEST_F(BoardJourney, ASecondPressStartsALinkOfItsOwnAndAFlyingDotTakesNone) {
    LaunchToBoard();
    SetBoard(twosAtTheBottom);
    // A copy, so that the dots can still be reached by their old cells after the link has changed
    // the board.
    const Grid before = Game().GetBoard().GetGrid();
    // Calls the handler without a release, which leaves this link open when the next press
    // arrives. The score of 4, from two dots of 2, shows that it added nothing.
    Game().OnCellMouseDown(before[4][1].dotCtrl);
    Link({{0, 0}, {0, 1}});
    EXPECT_EQ(Game().Score(), 4);

    Game().OnCellMouseDown(before[0][0].dotCtrl);
    EXPECT_EQ(Game().Status(), GameStatus::Idle);
    WaitForBoard();
    EXPECT_THAT(BoardPowers()[4], ElementsAre(2, 2, 2, 1, 1));
}

TEST_F(BoardJourney, ABoardWithGapsIsNotSaved) {
    LaunchToBoard();
    SetBoard(twosAtTheBottom);
    const std::string whole = GameArchive::GameInfo();
    Link({{0, 0}, {0, 1}});
    // The second link starts before the board has recovered from the first, so half a second later
    // there are gaps again and the save must still be the one from before both links.
    Wait(0.65);
    Link({{0, 3}, {0, 4}});
    Wait(0.5);
    EXPECT_EQ(GameArchive::GameInfo(), whole);
    WaitForBoard();
    EXPECT_EQ(GameArchive::GameInfo(), SaveText(Game().GetBoard().GetGrid()));
}

TEST_F(BoardJourney, ANewGameEndsWhatTheLastOneHadPending) {
    LaunchToBoard();
    // The delays drop the new game into different moments of the merge, from the instant after the
    // release to 40 frames later.
    for (const int frames : {0, 10, 22, 40}) {
        SetBoard(twosAtTheBottom);
        Link({{0, 0}, {0, 1}});
        Step(frames);
        // Trace leaves the finger down, so the new game also begins over an open link, and the
        // release that follows must not score.
        bot.Trace({{0, 3}, {0, 4}});
        Game().GotoLevel(1, true, false, false, GameMode::Level);
        Release();
        Wait(1);
        EXPECT_FALSE(IsShown("Board/dots/Dot")) << frames;
        EXPECT_EQ(Game().Score(), 0);
        WaitForBoard();
    }
}

TEST_F(BoardJourney, AnUnreadableSaveGivesAFreshBoard) {
    LaunchToBoard();
    // This parses as JSON, but it holds a single cell with a power of 99, so the content makes it
    // unusable and not the syntax. The fresh board is recognised by having no dot above power 2.
    GameArchive::SetGameInfo("[[{\"pow\":99}]]");
    LaunchToBoard();
    EXPECT_LE(HighestPow(Game().GetBoard().GetGrid()), 2);
}

TEST_F(BoardJourney, TheFirstAndTheLastLevelCanBePassedAndLeaveTheSavedBoardAlone) {
    LaunchWithoutRewards();
    SetBoard(twosAtTheBottom);
    for (const int level : {1, 99}) {
        StartLevel(level);
        // FindLink takes the longest length wanted, and 25 covers the whole board. The cap of 2000
        // frames turns a level that cannot be finished into a failure instead of an endless loop.
        for (int frame = 0; frame < 2000 && !IsShown("PassView"); ++frame, Step()) Bot::Flick(bot.FindLink(25));
        // Integer division: level 1 needs power 0 + 6 = 6, and level 99 needs 49 + 6 = 55.
        EXPECT_GE(Game().MaxPow(), level / 2 + 6);
        TapWhenReady("PassView/Root/m_btn");
        EXPECT_EQ(GameArchive::Level(), level + 1);
        WaitForBoard();
        EXPECT_EQ(BoardPowers(), twosAtTheBottom);
    }
    EXPECT_EQ(Tracked("game_pass"), 2);
}

TEST_F(BoardJourney, APassedLevelIsRewardedBeforeTheListOpens) {
    LaunchToBoard();
    StartLevel(1);
    // Watches the tracked event and not the view, so that the entrance is tapped as soon as the
    // level counts as passed.
    for (int frame = 0; frame < 2000 && Tracked("game_pass") == 0; ++frame, Step()) {
        if (IsShown("GunSettleView")) DeclineGunReward();
        Bot::Flick(bot.FindLink(25));
    }
    Tap("m_entranceBtn");
    EXPECT_FALSE(IsShown("LevelView"));
    WaitFor("SettleView");
    EXPECT_EQ(Camera::Main()->OrthographicSize(), 9);

    TapWhenReady("m_handleBtn");
    WaitFor("LevelView");
    EXPECT_EQ(Camera::Main()->OrthographicSize(), 8);
    EXPECT_EQ(GameArchive::Level(), 2);
}

TEST_F(BoardJourney, TheListLeadsBackToTheEndlessBoardFromEitherMode) {
    LaunchToBoard();
    SetBoard(twosAtTheBottom);
    // Each mode is left at two moments, so four visits in turn must all lead back to the same
    // saved board.
    for (const GameMode mode : {GameMode::Level, GameMode::Endless}) {
        for (const double stay : {0.5, 4.0}) {
            SCOPED_TRACE(stay < 2 ? "during the ready-go" : "in play");
            Game().GotoLevel(1, true, false, true, mode);
            Wait(stay);
            Tap("m_entranceBtn");
            Wait(2);
            Tap("m_backBtn");
            WaitForBoard();
            EXPECT_EQ(Game().Mode(), GameMode::Endless);
            EXPECT_EQ(BoardPowers(), twosAtTheBottom);
            EXPECT_TRUE(IsShown("Gun") && IsShown("GameView"));
            EXPECT_FALSE(IsShown("TLGameView") || IsShown("m_ready"));
        }
    }
}

class FastPlayJourney : public BoardJourney {
protected:
    /// In bursts of a stroke a frame, after each of which the board must come to rest whole and saved.
    void PlayWildly(int merges) {
        // The bursts differ in length, so the board is examined at rest after short and long runs
        // alike. A failing ASSERT leaves only this helper; the calling test goes on.
        for (int burst = 0; GameArchive::LinkCount() < merges; ++burst) {
            ASSERT_LT(burst, 200) << "the bot has run out of moves";
            for (int strokes = m_whim.Below(1, 400); strokes > 0; --strokes, Step()) Stroke();
            Release();
            WaitForBoard();
            Wait(0.5);
            ASSERT_TRUE(BoardIsWhole());
            ASSERT_EQ(GameArchive::GameInfo(), SaveText(Game().GetBoard().GetGrid()));
        }
    }

private:
    /// Mostly a whole link; now and then a scribble, or a link held while the board moves and another finger taps.
    void Stroke() {
        const Bot::Path path = bot.FindLink(m_whim.Below(2, 5));
        const int manner = m_whim.Below(0, 20);
        // Value 0 scribbles, 1 holds a link and the others flick. When no link is on offer, 1
        // falls through to Flick, which therefore has to accept an empty path. Neither special
        // stroke lifts the first finger, so a later stroke or the burst's Release finds it still
        // down.
        if (manner == 0) {
            TheInput().Press(Anywhere());
            for (int i = 0; i < 8; ++i) TheInput().Move(Anywhere());
        } else if (manner == 1 && !path.empty()) {
            bot.Trace(path);
            TheInput().Press(Anywhere(), 1);
            Step(m_whim.Below(0, 20));
            TheInput().Release(1);
        } else {
            Bot::Flick(path);
        }
    }

    Vec2 Anywhere() { return {m_whim.Between(90, 660), m_whim.Between(350, 920)}; }

    // Google Test builds a new fixture for each test, so both tests start from the same generator
    // state.
    Random m_whim{7};
};

TEST_F(FastPlayJourney, ThousandsOfMergesKeepTheBoardWhole) {
    LaunchWithoutRewards();
    PlayWildly(2000);
}

TEST_F(FastPlayJourney, ChestsOnTheDotsDoNotDisturbIt) {
    Server().SetConfigValue("RewardConfig.countForChest", 3);
    Server().SetConfigValue("RewardConfig.popConfig.popGlobal.popProbability", 50);
    Server().SetConfigValue("RewardConfig.popConfig.popGlobal.rewardTypeProbability", Json::Array({1}));
    Network().Always("/game/event/*", sandbox::Script::Refuse());
    LaunchToBoard();
    PlayWildly(100);
    // Without a chest hit by the strokes, the run would prove nothing about chests, however whole
    // the board stayed.
    EXPECT_GT(Tracked("game_box_click"), 0);
}

}  // namespace

/*
 * Brings the app to a known board and reads that board back for the tests. The constructor changes
 * settings and the server's configuration before the launch. Boards go in through the saved game:
 * SetBoard writes the save, resumes from it and waits, and LaunchToBoard resumes a save that it
 * finds. Both end in WaitForBoard, which trusts the bot's description of what is wrong with the
 * board.
 */
#include "support/GameTest.h"

#include "game/board/Board.h"
#include "game/board/GameMgr.h"
#include "game/board/Grid.h"
#include "game/bubbles/FreeBubbleMgr.h"
#include "game/save/GameArchive.h"
#include "platform/input/Probe.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Stage.h"

using namespace Lumo;
using platform::Json;

namespace {

constexpr int kNever = 1000;

void ResumeSavedBoard() {
    GameMgr::Instance().GotoLevel(GameArchive::Level(), true, true, true, GameMode::Endless);
}

}  // namespace

GameTest::GameTest(Rewards rewards) {
    // AsShipped leaves every setting and server value below as it was.
    if (rewards == Rewards::AsShipped) return;
    SetSetting("SDKConfigSetting", "appReview", false);
    SetSetting("SDKConfigSetting", "offlineGame", false);
    SetSetting("SDKConfigSetting", "novice", false);
    SetSetting("SDKConfigSetting", "threeDay", false);
    SetSetting("SDKConfigSetting", "fragment", false);
    Network().Always("GET /game/recruit", sandbox::Script::Data(Json::Array()));
    Server().SetConfigValue("RewardConfig.showFreeBubble", false);
    Server().SetConfigValue("RewardConfig.popConfig.popGlobal.popProbability", 0);
    Server().SetConfigValue("RewardConfig.countForShot", Json::Array({kNever}));
    Server().SetConfigValue("RewardConfig.sdkConfig.levelBegin", kNever);
    for (const std::string game : {"wheel", "scratcher", "slot", "sign"}) {
        Server().SetConfigValue("RewardConfig.functionOpenConfig." + game, 0);
    }
}

// Each round calls Show for columns 0 to 4, and rounds go on until five bubbles are found. No
// frame runs in between, so the count relies on Show adding its nodes at once.
void GameTest::FillFreeBubbleLane() {
    using SDKWrapper::FreeBubbleMgr;
    constexpr std::size_t kColumns = 5;
    while (platform::Probe::FindAll("FreeBubble").size() < kColumns) {
        for (int column = 0; column < int(kColumns); ++column) {
            FreeBubbleMgr::Instance().Show(column, Lumo::SpawnHeight(Lumo::kPlayBase));
        }
    }
    Wait(1.1);
}

void GameTest::LaunchToBoard() {
    Launch();
    GameArchive::SetPlayGuide(true);
    GameArchive::SetFirstLaunch(true);
    // The flag was raised just above so that its fall can serve as the sign that loading is over.
    WaitUntil([] { return !GameArchive::FirstLaunch(); }, 120, "the loading to end");
    if (!GameArchive::GameInfo().empty()) ResumeSavedBoard();
    WaitForBoard();
}

void GameTest::WaitForBoard() {
    // The board is checked before the first step, so one already at rest costs no frame. After ten
    // seconds of added frames it gives up, and the exception carries the flaw.
    for (double waited = 0; waited < 10 && !BoardIsWhole(); waited += kFrame) Step();
    if (!BoardIsWhole()) throw std::runtime_error("the board did not come to rest: " + app::Bot::BoardFlaw());
}

void GameTest::SetBoard(const Powers& powers) {
    Grid grid = MakeGrid(kBoardSize, kBoardSize, kPlayBase);
    for (auto& row : grid) {
        // Powers list the top row first while cell.x counts from the bottom, so x = 0 reads the
        // last row given. A board with too few rows or columns makes at() throw.
        for (CellInfo& cell : row) cell.pow = powers.at(kBoardSize - 1 - cell.x).at(cell.y);
    }
    GameArchive::SetGameInfo(SaveText(grid));
    ResumeSavedBoard();
    WaitForBoard();
}

GameTest::Powers GameTest::BoardPowers() {
    Powers powers;
    for (const auto& row : GameMgr::Instance().GetBoard().GetGrid()) {
        // Putting each row in front undoes that flip: grid rows 0, 1, 2 come out as 2, 1, 0.
        auto& listed = *powers.emplace(powers.begin());
        for (const CellInfo& cell : row) listed.push_back(cell.pow);
    }
    return powers;
}

testing::AssertionResult GameTest::BoardIsWhole() {
    const std::string flaw = app::Bot::BoardFlaw();
    return flaw.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << flaw;
}

std::string GameTest::WatchAmountRise() {
    using namespace platform;
    WaitFor("m_amountObj/label/m_amountText");
    // Read now, because the node is gone by the time the text is returned.
    const std::string text = TextOf("m_amountObj/label/m_amountText");
    int frames = 0;
    // The node is looked up again after every step, since a step may destroy it and leave an old
    // pointer dangling.
    for (Node* amount = Probe::Find("m_amountObj"); amount; amount = Probe::Find("m_amountObj"), ++frames) {
        const Rect plate = Stage::ScreenRect(*amount->Find("label/plate"));
        // A paused game is behind another app's screen.
        if (amount->Alpha() > 0.1f && !Runtime::Current().IsPaused()) {
            for (const Rect& readable : Probe::Readable(amount)) {
                EXPECT_TRUE(plate.Intersection(readable).IsEmpty())
                    << text << " at " << plate.min.x << "," << plate.min.y << " covers what reads from "
                    << readable.min.x << "," << readable.min.y << " to " << readable.max.x << "," << readable.max.y
                    << " after " << frames << " frames";
            }
        }
        Step();
    }
    // Without a least number of frames, an amount that vanished at once would pass with hardly
    // anything checked.
    EXPECT_GT(frames, 30) << text << " was hardly shown";
    return text;
}

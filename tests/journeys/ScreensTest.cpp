/*
 * Checks the screens around the board: loading, settings, the level list and the balance bar.
 * Tests act through taps and drags on the running game, then compare what is shown with the saved
 * state. The level list tests share LevelsInSight, which reads the visible buttons into a map
 * ordered by level, and ClimbTheList, which drags the list further up. Changes on the server are
 * made before a launch, because the game is expected to show them from the next launch on.
 */
#include "game/board/GameMgr.h"
#include "game/save/GameArchive.h"
#include "game/sound/SoundManager.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/input/Input.h"
#include "platform/input/Probe.h"
#include "platform/scene/Stage.h"
#include "support/GameTest.h"

namespace {

using namespace platform;
using namespace Lumo;

class ScreensJourney : public GameTest {
protected:
    /// The levels whose buttons can be tapped, by number.
    static std::map<int, Node*> LevelsInSight() {
        // Buttons near the upper and lower edge are left out, since a tap there could miss them.
        // The label has to be a plain number, as stoi throws on anything else.
        std::map<int, Node*> levels;
        for (Node* button : Probe::FindAll("LevelItem/m_btn")) {
            const float y = Probe::Centre(*button).y;
            if (y > 150 && y < 1260) levels[std::stoi(button->GetBelow<Text>()->GetText())] = button;
        }
        return levels;
    }

    /// Towards the higher levels, and without a fling.
    void ClimbTheList() {
        // The list follows the finger over 940 units, from 260 to 1200. The repeated moves to 1200
        // and the pause leave the finger at rest, so the release has no speed to pass on and no
        // level is skipped.
        Press({150, 260});
        for (const float y : {360.f, 1200.f, 1200.f, 1200.f}) Move({150, y});
        Wait(0.2);
        Release();
    }

    static float BalanceBar() { return Probe::Require("TvBalanceView/bar/m_progressBar").Get<Image>()->FillAmount(); }
};

TEST_F(ScreensJourney, LoadingGoesThroughItsStepsOverEveryWindowUntilTheConfigurationAnswers) {
    // With two seconds of delay the configuration is still awaited at 2.25 seconds. The text then
    // has to show a percentage from 40 up to just under 60, such as [47.31%].
    SetLatency(2);
    Launch();
    Wait(2.25);
    EXPECT_THAT(TextOf("m_progressText"), testing::MatchesRegex(R"(Connect game service\.\.\.\[(4|5).\...%\])"));

    WaitFor("TvBalanceView/Money");
    // Opens a window while loading is still going on. The ray through the middle of the screen
    // must hit the loading view, which shows that it lies above windows opened after it and
    // catches their taps.
    Open("Withdraw", {"0"});
    Step(10);
    ASSERT_TRUE(IsShown("TvWithdrawView"));
    EXPECT_EQ(TheInput().Raycast({375, 667}), Probe::Find("LoadingView"));
    WaitUntilGone("LoadingView");
    EXPECT_FALSE(GameArchive::FirstLaunch());
}

TEST_F(ScreensJourney, SettingsActAtOnceAndOutlastARestart) {
    LaunchToBoard();
    Tap("m_settingBtn");
    // The first two controls switch sound and vibration off. The other two open the privacy and
    // agreement addresses, which the device journal records in that order.
    for (const char* control : {"audioToggleBtn", "vibrateToggleBtn", "privateBtn", "userBtn"}) TapWhenReady(control);
    EXPECT_FALSE(SoundManager::Instance().CanPlayBackSound() || SoundManager::Instance().CanPlaySoundEffect());
    EXPECT_THAT(GetDevice().GetJournal().addresses,
                testing::ElementsAre(testing::HasSubstr("privacy"), testing::HasSubstr("agreement")));
    Wait(1.5);  // The browser is in front for a second.
    Tap("SettingView/Root/closeBtn");
    EXPECT_FALSE(IsShown("SettingView"));

    // The second launch reads the settings back from the archive. Switching sound on again must
    // leave vibration as it was saved.
    LaunchToBoard();
    EXPECT_TRUE(GameArchive::AudioMute() && GameArchive::VibrateMute());
    Tap("m_settingBtn");
    TapWhenReady("audioToggleBtn");
    EXPECT_FALSE(GameArchive::AudioMute());
    EXPECT_TRUE(SoundManager::Instance().CanPlaySoundEffect());
    EXPECT_TRUE(GameArchive::VibrateMute());
}

TEST_F(ScreensJourney, TheLevelListScrollsThroughAllLevelsAndOpensOnlyThoseReached) {
    LaunchToBoard();
    Tap("m_settingBtn");
    TapWhenReady("m_homeBtn");
    Step();
    EXPECT_FALSE(IsShown("Gun"));
    // Level 2 has not been reached in a fresh game, so its button must do nothing and the list
    // must stay open.
    Tap(*LevelsInSight().at(2));
    ASSERT_TRUE(IsShown("LevelView"));

    std::set<int> seen;
    // Gathers the levels seen between drags until 99 turns up, with 30 drags as the limit. A set
    // of 99 at the end means that no number was passed over.
    for (int drags = 0; drags < 30 && !seen.contains(99); ++drags) {
        for (const auto& [level, button] : LevelsInSight()) seen.insert(level);
        ClimbTheList();
    }
    EXPECT_EQ(seen.size(), 99u);
    // The list reuses its rows: no more than eight exist, although it runs through 99 levels.
    EXPECT_LE(Probe::Require("m_listView/content").ChildCount(), 8);
    Tap("m_backBtn");
    EXPECT_TRUE(IsShown("Gun") && IsShown("GameView"));

    // The list has to open with the reached level in sight, near both ends as well as in the
    // middle. Each round starts from the board to which the tap of the round before led.
    for (const int reached : {3, 5, 50, 96, 99}) {
        SCOPED_TRACE(reached);
        GameArchive::SetMaxLevel(reached);
        Tap("m_entranceBtn");
        Step(2);
        ASSERT_TRUE(LevelsInSight().contains(reached));
        Tap(*LevelsInSight().at(reached));
        EXPECT_EQ(GameArchive::Level(), reached);
    }
    WaitForBoard();
    EXPECT_EQ(GameMgr::Instance().Mode(), GameMode::Level);
    // The last level chosen is 99, and this is its target.
    EXPECT_EQ(TextOf("m_targetDotCtrl"), "32aa");
    EXPECT_FALSE(IsShown("GameView"));
}

TEST_F(ScreensJourney, TheLevelsWindAlongATrailThatRunsFromEachStopToTheNext) {
    LaunchToBoard();
    GameArchive::SetMaxLevel(50);
    Tap("m_entranceBtn");
    Step(2);
    const std::map<int, Node*> levels = LevelsInSight();
    // The loop below calls std::next on the first entry, which an empty map would not allow. Four
    // levels also give the three stops that the last check needs.
    ASSERT_GE(levels.size(), 4u);

    std::set<float> sides;
    for (auto level = levels.begin(); std::next(level) != levels.end(); ++level) {
        SCOPED_TRACE(level->first);
        const Vec2 from = Probe::Centre(*level->second);
        const Vec2 to = Probe::Centre(*std::next(level)->second);
        const Affine trail = Stage::ToScreen(*level->second->Parent()->Find("trail"));
        // The trail hangs halfway between the two stops: for stops at (200, 400) and (400, 600)
        // its origin has to be within 1 of (300, 500).
        EXPECT_NEAR(Length(trail.origin - (from + to) / 2.f), 0, 1);
        // Its dots stand along the line from one stop to the next.
        const Vec2 way = to - from;
        // The cross product of two directions is the product of their lengths and the sine of the
        // angle between them. A limit of 0.01 on the sine allows a little over half a degree.
        EXPECT_NEAR(trail.yAxis.x * way.y - trail.yAxis.y * way.x, 0, 0.01f * Length(way) * Length(trail.yAxis));
        // Rounded, so that tiny differences do not pass for different columns. Three distinct
        // values show that the path really winds.
        sides.insert(std::round(from.x));
    }
    EXPECT_GE(sides.size(), 3u);
}

TEST_F(ScreensJourney, TheBalancesShowTheWayToTheFirstTierAndOpenTheCashOutWindow) {
    Server().SetBalance(sandbox::Currency::Cash, 1.5);
    Server().SetBalance(sandbox::Currency::Coins, 12489);
    GetEnvironment().language = "id";
    LaunchToBoard();
    // The amount is cut off and not rounded: 12,489 gives 12.48K, where rounding would give
    // 12.49K.
    EXPECT_EQ(TextOf("Coin/amount"), "12.48K");
    // At 15,000 to the dollar, 1.5 dollars are 22,500. The first tier stands at 45,000, so the bar
    // is exactly half full.
    EXPECT_EQ(TextOf("Money/amount"), "Rp22.5K");
    EXPECT_THAT(TextOf("TvBalanceView/m_tipsText"), testing::HasSubstr("Rp45000"));
    EXPECT_FLOAT_EQ(BalanceBar(), 0.5f);
    Tap("TvBalanceView/Coin");
    WaitFor("TvWithdrawView");

    // Hiding entrance 20 takes away the bar and the hint, and the balance no longer opens the
    // cash-out window when tapped. The amounts themselves remain and can still be tapped.
    Server().SetStrategyField("entrance", "force_hide", "20");
    LaunchToBoard();
    EXPECT_FALSE(IsShown("TvBalanceView/bar") || IsShown("TvBalanceView/m_tipsText"));
    Tap("TvBalanceView/Money");
    Wait(0.5);
    EXPECT_FALSE(IsShown("TvWithdrawView"));
}

}  // namespace

/*
 * Shows the level, the score and the progress towards the target, along with the entrances and the
 * debug buttons. Init resets the display for a level and sets m_targetScore, against which
 * UpdateScore then measures each new score. Both kill the running animations first, so an old
 * count cannot write over newer values.
 */
#include "game/screens/GameView.h"

#include "frame/settings/SDKConfigSetting.h"
#include "frame/util/StaticCategory.h"
#include "game/adapter/SDKAdapter.h"
#include "game/board/GameMgr.h"
#include "game/common/Util.h"
#include "game/config/SDKMgr.h"
#include "game/gun/GunTable.h"
#include "game/save/GameArchive.h"
#include "game/screens/SettingView.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/text/Numbers.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace Lumo {

using namespace platform;
using namespace SDKWrapper;
using Torvane::SDK::SDKConfigSetting;
using Torvane::SDK::StaticCategory;
using Torvane::SDK::TvEntrance;

namespace {

constexpr float kCountSeconds = 0.5f;
constexpr double kTargetPerLevel = 5000;

void StepLevel(int by) {
    // Stepping down from level 1 stays at 1.
    GameArchive::SetLevel(std::max(1, GameArchive::Level() + by));
    GameMgr::Instance().GotoLevel(GameArchive::Level(), false, false, false, GameMode::Endless);
}

}  // namespace

void GameView::Awake() {
    m_levelText = Find<Text>("level/m_levelText");
    m_targetLevelText = Find<Text>("nextLevel/m_targetLevelText");
    m_scoreText = Find<Text>("m_scoreText");
    m_gunLevel = Find<Text>("debug/m_gunBtn/m_gunLevel");
    m_progressBar = Find<Image>("bar/m_progressBar");
    m_scratcherEntrance = Find("entrances/m_scratcherEntrance");
    m_fragmentEntrance = Find("entrances/m_fragmentEntrance");
}

void GameView::Start() {
    Find<Button>("m_settingBtn")->onClick.Add(&SettingView::Show);
    m_fragmentEntrance->Get<Button>()->onClick.Add([] { SDKAdapter::Show(EntranceType::Fragment); });
    if (const auto* settings = SDKConfigSetting::Instance(); settings && settings->debugModel) WireDebugButtons();
    m_gunLevel->SetText(NumberText(GameArchive::GunLevel()));
}

void GameView::Init(int level, std::int64_t target, Action action, bool readyGo) {
    ShowEntrances();
    m_levelText->SetText(NumberText(level));
    // Added in 64 bits, so the largest int does not overflow.
    m_targetLevelText->SetText(NumberText(level + std::int64_t{1}));

    m_counting.Kill();
    KillTweens(m_progressBar);
    m_scoreText->SetText("0");
    m_progressBar->SetFillAmount(0);
    m_currentScore = 0;
    // Without a positive target, level 3 gets 15000. The lower bound of 1 on the level keeps the
    // target above zero.
    m_targetScore = target > 0 ? static_cast<double>(target) : kTargetPerLevel * std::max(1, level);
    Begin(std::move(action), readyGo);
}

void GameView::UpdateScore(double newScore) {
    m_counting.Kill();
    // Counts from the last score passed in, not from the figure on screen: if 100 to 300 is
    // interrupted by 500, the new count starts at 300. m_currentScore is therefore updated only at
    // the end.
    m_counting = Util::NumberTo(m_currentScore, newScore, kCountSeconds, Bind([this](double score) {
                                    m_scoreText->SetText(StaticCategory::NumberToUnit(FixedText(score, 0)));
                                }));
    KillTweens(m_progressBar);
    // A score of 7500 against 15000 fills half the bar, and anything beyond the target leaves it
    // full.
    if (m_targetScore > 0) FillTo(m_progressBar, std::min(1.0, newScore / m_targetScore), kCountSeconds);
    m_currentScore = newScore;
}

// Without a config both entrances stay as they are. The scratcher's is also left untouched while
// BestNumber is below its threshold, so this never hides it for that reason.
void GameView::ShowEntrances() {
    const auto& config = SDKMgr::rewardConfig();
    if (!config) return;
    if (config->functionOpenConfig && GameArchive::BestNumber() >= config->functionOpenConfig->scratcher) {
        ShowScratcherEntrance();
    }
    m_fragmentEntrance->SetActive(TvEntrance::Available()[EntranceType::Fragment]);
}

void GameView::ShowScratcherEntrance() {
    const auto& config = SDKMgr::rewardConfig();
    m_scratcherEntrance->SetActive(config && config->sdkConfig && config->sdkConfig->showScratcherEntrance);
}

void GameView::WireDebugButtons() {
    for (Node* button : Find("debug")->Children()) button->SetActive(true);
    Find<Button>("debug/m_preBtn")->onClick.Add([] { StepLevel(-1); });
    Find<Button>("debug/m_nextBtn")->onClick.Add([] { StepLevel(1); });
    Find<Button>("debug/m_gunBtn")->onClick.Add(this, &GameView::RaiseGunLevel);
}

void GameView::RaiseGunLevel() {
    constexpr int kShotsToNextLevel = 2;
    if (!SDKMgr::rewardConfig()) return;
    // The level must be raised before SetGunExp, which stores under the present level's key.
    GameArchive::SetGunLevel(GameArchive::GunLevel() + 1);
    m_gunLevel->SetText(NumberText(GameArchive::GunLevel()));
    // With a next exp of 10 this stores 8, so the second settlement view from here fills the bar.
    // At the end of the table there is no next entry and the experience is left alone.
    if (const GunLevelConfig* next = GunTable::Next()) GameArchive::SetGunExp(next->exp - kShotsToNextLevel);
}

}  // namespace Lumo

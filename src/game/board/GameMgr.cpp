/*
 * Runs a game from its start to its reward, in Endless mode or as a level with a target power.
 * GotoLevel ends the old game, picks the mode and prepares the start; the board is laid out when
 * the opening view calls back, or at once in the tutorial. Settle plays the end of a passed level
 * and leads on to the next, and Shot leads up to the cash gun. Both hold the status at Settle
 * while their effects play, then set it back to Idle.
 */
#include "game/board/GameMgr.h"

#include <stdexcept>

#include "core/facade/TvSDK.h"
#include "game/adapter/SDKAdapter.h"
#include "game/board/Board.h"
#include "game/board/GameConfig.h"
#include "game/board/Hint.h"
#include "game/board/Link.h"
#include "game/board/NoviceHand.h"
#include "game/board/Search.h"
#include "game/bubbles/BubbleMgr.h"
#include "game/common/Const.h"
#include "game/common/EventDispatcher.h"
#include "game/config/SDKMgr.h"
#include "game/gun/GunMgr.h"
#include "game/gun/GunSettleView.h"
#include "game/save/GameArchive.h"
#include "game/screens/GameView.h"
#include "game/screens/PassView.h"
#include "game/screens/TLGameView.h"
#include "game/screens/TLMgr.h"
#include "game/sound/SoundManager.h"
#include "platform/base/TypeName.h"
#include "platform/scene/Camera.h"
#include "platform/tween/Tweens.h"

namespace Lumo {

using namespace platform;
using namespace SDKWrapper;

namespace {

constexpr const char* kReadyGoSound = "Audio/ready_go";
constexpr int kLevelChestLength = 12;
constexpr float kLevelGunLength = 10;
/// An Endless game has no score to reach, so its display picks one for the bar.
constexpr std::int64_t kNoTargetScore = 0;
constexpr Vec2 kHandLeft{-0.14f, 0.53f};
constexpr Vec2 kHandRight{1.24f, 0.53f};

constexpr float kPlayCameraSize = 8;
constexpr float kPassCameraSize = 9;
constexpr float kZoomSeconds = 1;
constexpr float kRingDelay = 0.1f;
constexpr float kPassSwell = 1.4f;
constexpr float kOverfullGauge = 1.5f;

template <class T>
T* RequireBelow(const Node& scene) {
    T* found = scene.GetBelow<T>();
    if (!found) throw std::runtime_error("The scene has no " + ShortName<T>());
    return found;
}

// The level is stored before the level view is entered, so that the view finds the new one.
void AdvanceLevel() {
    GameArchive::SetLevel(GameArchive::Level() + 1);
    TLMgr::Instance().EnterLevelView();
}

// An ad is considered only when the player gave up the reward. Both of its callbacks advance, so a
// failed ad does not leave the player on the passed level.
void LeavePassedLevel(bool gaveUp) {
    const auto& config = SDKMgr::rewardConfig();
    const bool adIsDue =
        gaveUp && config && config->passConfig.passIns && config->passConfig.passIns->IsDue(GameArchive::Level());
    if (!adIsDue) return AdvanceLevel();
    Torvane::SDK::TvSDK::Ads::ShowInterstitial(Const::INS_NEXT, AdvanceLevel, [](auto&&...) { AdvanceLevel(); });
}

}  // namespace

// Valid only after Awake has filled the slot.
GameMgr& GameMgr::Instance() {
    return *Slot<Ref<GameMgr>>();
}

void GameMgr::Awake() {
    Slot<Ref<GameMgr>>() = this;
    m_board = GetNode()->Get<Board>();
    m_link = Find<Link>("link");
    m_hint = Find<Hint>("hint");
    m_noviceHand = Find<NoviceHand>("m_noviceHand");

    // The views lie elsewhere under the same parent. A missing one throws here, not later in the
    // middle of a game.
    const Node& scene = *GetNode()->Parent();
    m_gameView = RequireBelow<GameView>(scene);
    m_tlGameView = RequireBelow<TLGameView>(scene);
    m_passView = RequireBelow<PassView>(scene);
}

void GameMgr::GotoLevel(int level, bool /*showReady*/, bool /*fromLaunch*/, bool fromArchive, GameMode gameMode) {
    // Until the tutorial is done, the requested mode is overridden, as the tutorial is part of the
    // Endless start.
    m_gameMode = GameArchive::PlayGuide() ? gameMode : GameMode::Endless;
    // Brings back the gun that Settle hides at the end of a level.
    GunMgr::Instance().Show();
    BubbleMgr::Instance().Clear();
    // Must precede the start of either mode, because it resets the board, the score and the link
    // that they build on.
    EndGame();

    const bool endless = m_gameMode == GameMode::Endless;
    m_gameView->GetNode()->SetActive(endless);
    m_tlGameView->GetNode()->SetActive(!endless);
    if (endless) {
        StartEndless(level, fromArchive);
    } else {
        StartLevel(level);
    }
}

void GameMgr::EndGame() {
    // The callbacks that begin a game are bound to this object, so a new one for each game sets
    // them apart from those of the game before.
    m_game = std::make_unique<Object>();
    CancelJobs();
    // Shot overfills the gauge and empties it only in its last step, so a game that ends in
    // between has to do it here. The status is read before DropLink is given Idle.
    if (m_status == GameStatus::Settle) ShowGauge(0, kWhite);
    DropLink(GameStatus::Idle);
    m_hint->Stop();
    m_hint->Forget();
    m_noviceHand->Stop();
    m_board->Clear();
    ResetCamera();
    m_currentScore = 0;
    m_passed = false;
}

void GameMgr::StartLevel(int level) {
    m_countForChest = kLevelChestLength;
    GameConfig::Instance().bigWinCount = kLevelGunLength;
    // The powers must be set before the layout, which draws its dots by m_maxPow. The target lies
    // one above the opening power: a level that opens at 7 asks for 8.
    m_maxPow = LevelOpeningPow(level);
    m_targetPow = m_maxPow + 1;

    const auto begin = m_game->Bind([this, level] {
        SDKMgr::ShowRewardGameBeforLayout(level);
        m_board->Layout(kBoardSize, kBoardSize);
    });
    SoundManager::Instance().Play(kReadyGoSound);
    m_tlGameView->Init(m_targetPow, begin, true);
}

void GameMgr::StartEndless(int level, bool fromArchive) {
    const auto& config = SDKMgr::rewardConfig();
    // A count of zero, like a missing config, leaves the present value as it is.
    if (config && config->countForChest != 0) m_countForChest = config->countForChest;
    GetConnectTargetForGunShot();
    const std::optional<Grid> saved = fromArchive ? ReadSaveText(GameArchive::GameInfo()) : std::nullopt;
    // Not the stored best of the round: that may be another game's, by which a refill would rewrite these dots.
    m_maxPow = std::max(kOpeningBestPow, saved ? HighestPow(*saved) : 0);
    m_board->ShowBest();
    // Leaves before any saved grid is shown. The tutorial has no opening view and lays out its
    // board directly.
    if (!GameArchive::PlayGuide()) return StartTutorial();

    // Shows the saved dots behind the opening until `begin` runs, whose layout removes them.
    // `begin` holds its own copy of the grid, as it runs after this method has returned.
    if (saved) m_board->ShowSaved(*saved);
    const auto begin = m_game->Bind([this, saved] {
        if (saved) {
            m_board->LayoutFromArchie(*saved);
        } else {
            m_board->Layout(kBoardSize, kBoardSize);
        }
        m_hint->StartTimer();
    });
    SoundManager::Instance().Play(kReadyGoSound);
    m_gameView->Init(level, kNoTargetScore, begin, true);
}

void GameMgr::StartTutorial() {
    SDKAdapter::Track("Novice_begin");
    // One row of two cells, both of power 1, which the hand then joins from left to right.
    m_board->Layout(1, 2);
    m_noviceHand->Play(kHandLeft, kHandRight);
}

void GameMgr::FinishTutorial() {
    // Must be set before GotoLevel, which would otherwise start the tutorial again.
    GameArchive::SetPlayGuide(true);
    GotoLevel(GameArchive::Level(), false, false, false, GameMode::Endless);
    SDKAdapter::Track("Novice_end");
}

// The length depends on how many times the gun has been fired so far. Without a config,
// GunLinkLength is given an empty list.
void GameMgr::GetConnectTargetForGunShot() {
    const auto& config = SDKMgr::rewardConfig();
    const int length = GunLinkLength(config ? config->countForShot : std::vector<int>(), GameArchive::GunShotCount());
    GameConfig::Instance().bigWinCount = static_cast<float>(length);
}

int GameMgr::GetPowNumber() const {
    return SpawnPow(m_gameMode, m_maxPow, TheRandom().Below(0, 100));
}

void GameMgr::SaveGame() const {
    // A board with a gap is not written, so the last full one stays stored while dots are being
    // refilled.
    if (m_gameMode != GameMode::Endless || !m_board->IsFull()) return;
    GameArchive::SetGameInfo(SaveText(m_board->GetGrid()));
    ThePrefs().Save();
}

void GameMgr::ShowGauge(float progress, Color color) {
    EventDispatcher::TriggerEvent<float, Color>(Const::Event_LinkCount, progress, color);
}

Routine GameMgr::Settle() {
    m_passed = true;
    DropLink(GameStatus::Settle);
    BubbleMgr::Instance().Clear();
    const Ref<Camera> camera = Camera::Main();
    m_zoom = TweenValue(camera, camera->OrthographicSize(), kPassCameraSize, kZoomSeconds,
                        [camera](float size) { camera->SetOrthographicSize(size); });
    SDKAdapter::Track("game_pass", {{"level", GameArchive::Level()}});
    co_await Seconds(kZoomSeconds);

    // The rings are taken from the last to the first. Each wait is added to those before it: four
    // rings swell at 0, 0.1, 0.3 and 0.6 s.
    const std::vector<Cells> rings = FindAllCircle(m_board->GetGrid());
    for (std::size_t fromCentre = 0; fromCentre < rings.size(); ++fromCentre) {
        if (fromCentre > 0) co_await Seconds(fromCentre * kRingDelay);
        for (const CellInfo* cell : rings[rings.size() - 1 - fromCentre]) {
            // A cell may still be empty, since a level can be passed while a refill is under way.
            if (cell->dotCtrl) cell->dotCtrl->Shake(kPassSwell);
        }
    }
    co_await Seconds(0.3f);

    m_status = GameStatus::Idle;
    GunMgr::Instance().Hide();
    ShowPassReward();
}

// The view reports several times, and giving up only matters once it closes. The flag is shared so
// that it lasts from one report to the next, also across copies of the callback. If the view could
// not be shown, the scene's own pass view takes its place.
void GameMgr::ShowPassReward() {
    const auto onStatusChanged = Bind([this, gaveUp = std::make_shared<bool>(false)](ViewStatus status) {
        if (status == ViewStatus::giveUp) {
            *gaveUp = true;
        } else if (status == ViewStatus::showFailed) {
            m_passView->GetNode()->SetActive(true);
            ResetCamera();
        } else if (status == ViewStatus::destroy) {
            ResetCamera();
            LeavePassedLevel(*gaveUp);
        }
    });
    SDKMgr::ShowPassView(GameArchive::Level(), onStatusChanged);
}

void GameMgr::ResetCamera() {
    // A zoom still running would overwrite the size set below.
    m_zoom.Kill();
    if (Camera* camera = Camera::Main()) camera->SetOrthographicSize(kPlayCameraSize);
}

// The full gauge shows for 0.7 s in all, with the gun made ready after 0.5 s. The status returns
// to Idle before the settle view opens.
Routine GameMgr::Shot(Color color) {
    DropLink(GameStatus::Settle);
    ShowGauge(kOverfullGauge, color);
    co_await Seconds(0.5f);
    GunMgr::Instance().Ready();
    co_await Seconds(0.2f);

    m_status = GameStatus::Idle;
    ShowGauge(0, color);
    GunSettleView::Show(FireGun);
}

// The gun plays whether or not the settle view could be shown, and the flag is true when it could
// not. Other reports are ignored, so one view does not fire it again on closing.
void GameMgr::FireGun(ViewStatus status) {
    if (status == ViewStatus::showSuccess) GunMgr::Instance().Play(false);
    if (status == ViewStatus::showFailed) GunMgr::Instance().Play(true);
}

}  // namespace Lumo

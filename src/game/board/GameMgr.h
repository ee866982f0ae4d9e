#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/adapter/ViewStatus.h"
#include "game/board/BaseDot.h"
#include "game/board/Rules.h"

namespace Lumo {

class Board;
class DotCtrl;
class GameView;
class Hint;
class Link;
class NoviceHand;
class PassView;
class TLGameView;

enum class GameStatus {
    Idle,
    /// A link was just started by a press.
    Begin,
    /// The pointer is on the link's last dot.
    Enter,
    /// The pointer has left the link's last dot, and the line follows it.
    Running,
    /// A level is being passed or the gun shot; presses are ignored.
    Settle,
};

/// Runs a game: starts it, turns what the pointer does into links, and decides what a merge leads to. The dots are
/// the Board's, the line and the preview the Link's. GameMgr.cpp has the modes and the two sequences, and
/// GameMgrLinks.cpp the way from a press to a merge.
class GameMgr : public platform::Component, public BaseDot::Delegate {
public:
    /// The scene's. Throws while there is none.
    static GameMgr& Instance();

    /// Ends the game there is, with all it had pending. Until the tutorial is done, every game is the tutorial.
    /// `showReady` and `fromLaunch` change nothing.
    void GotoLevel(int level, bool showReady, bool fromLaunch, bool fromArchive, GameMode gameMode);
    /// Sets the link length that fires the cash gun.
    void GetConnectTargetForGunShot();
    /// Draws the power of a new dot.
    int GetPowNumber() const;
    /// Only an Endless board is saved, and only while every cell has its dot.
    void SaveGame() const;

    GameMode Mode() const { return m_gameMode; }
    GameStatus Status() const { return m_status; }
    int MaxPow() const { return m_maxPow; }
    std::int64_t Score() const { return m_currentScore; }
    Board& GetBoard() const { return *m_board; }
    /// The displays of the two modes.
    GameView& GetGameView() const { return *m_gameView; }
    TLGameView& GetTLGameView() const { return *m_tlGameView; }

    void OnCellMouseDown(BaseDot* cell) override;
    void OnCellMouseEnter(BaseDot* cell) override;
    void OnCellMouseExit(BaseDot* cell) override;
    void OnCellMouseDrag(platform::Vec2 pos) override;
    void OnCellMouseUp(BaseDot* cell) override;

private:
    struct Merge;

    void Awake() override;

    void EndGame();
    void StartLevel(int level);
    void StartEndless(int level, bool fromArchive);
    void StartTutorial();
    void FinishTutorial();

    bool IsLinking() const;
    void Reach(BaseDot* cell);
    /// Ends the link in progress, if there is one, without a merge.
    void DropLink(GameStatus next);
    void ScoreLink(int pow, int length);
    void MergeDots(const std::vector<DotCtrl*>& dots);
    void ShowGunReward(const Merge& merge);
    /// The level's pass when it is due, and otherwise AfterMerge.
    void Conclude(const Merge& merge);
    void AfterMerge(Merge merge);
    void CelebrateNewBest(const Merge& merge);
    void StartHintAfresh();

    static void ShowGauge(float progress, platform::Color color);
    /// Follows the gun's reward view: it fires behind the view, or briefly when there is none.
    static void FireGun(SDKWrapper::ViewStatus status);

    /// The level's pass.
    platform::Routine Settle();
    void ShowPassReward();
    void ResetCamera();
    /// The gun's shot for a new best power.
    platform::Routine Shot(platform::Color color);

    Board* m_board = nullptr;
    Link* m_link = nullptr;
    Hint* m_hint = nullptr;
    NoviceHand* m_noviceHand = nullptr;
    GameView* m_gameView = nullptr;
    TLGameView* m_tlGameView = nullptr;
    PassView* m_passView = nullptr;

    /// Owns the callbacks that mean nothing once another game has started.
    std::unique_ptr<platform::Object> m_game = std::make_unique<platform::Object>();
    GameMode m_gameMode = GameMode::Endless;
    GameStatus m_status = GameStatus::Idle;
    /// The game's best power, which new dots follow.
    int m_maxPow = 2;
    int m_targetPow = 0;
    /// A level is passed once, however long its board is played on.
    bool m_passed = false;
    /// The link length that offers a chest bubble.
    int m_countForChest = 6;
    std::int64_t m_currentScore = 0;
    platform::Tween m_zoom;
};

}  // namespace Lumo

#pragma once

#include <cstdint>

#include "game/screens/ReadyGoView.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace Lumo {

/// The display of an Endless game, at "Canvas/GameView".
class GameView final : public ReadyGoView {
public:
    /// Without a `target` above 0 the bar measures against one that grows with the level.
    void Init(int level, std::int64_t target, platform::Action action, bool readyGo);
    void UpdateScore(double newScore);
    /// Shows or hides it, as the remote configuration says.
    void ShowScratcherEntrance();

private:
    void Awake() override;
    void Start() override;

    void ShowEntrances();
    void WireDebugButtons();
    void RaiseGunLevel();

    platform::Text* m_levelText = nullptr;
    platform::Text* m_targetLevelText = nullptr;
    platform::Text* m_scoreText = nullptr;
    platform::Text* m_gunLevel = nullptr;
    platform::Image* m_progressBar = nullptr;
    platform::Node* m_scratcherEntrance = nullptr;
    platform::Node* m_fragmentEntrance = nullptr;
    platform::Tween m_counting;
    double m_currentScore = 0;
    double m_targetScore = 0;
};

}  // namespace Lumo

/*
 * Leads from the game to the level list and counts the saved minutes down. Awake puts the
 * component into the slot that Instance reads, so Instance must not be used earlier. Start wires
 * the entrance and begins the countdown.
 */
#include "game/screens/TLMgr.h"

#include "game/board/GameMgr.h"
#include "game/gun/GunMgr.h"
#include "game/save/GameArchive.h"
#include "game/screens/GameView.h"
#include "game/screens/LevelView.h"
#include "game/screens/TLGameView.h"
#include "platform/ui/Button.h"

namespace Lumo {

using namespace platform;
using namespace SDKWrapper;

TLMgr& TLMgr::Instance() {
    return *Slot<Ref<TLMgr>>();
}

void TLMgr::Awake() {
    Slot<Ref<TLMgr>>() = this;
}

void TLMgr::Start() {
    Find<Button>("m_entranceBtn")->onClick.Add(this, [this] {
        // Leaving the game now would cancel the reward that it is about to show.
        if (GameMgr::Instance().Status() != GameStatus::Settle) EnterLevelView();
    });
    Begin();
}

void TLMgr::EnterLevelView() {
    GunMgr::Instance().Hide();
    // Either display may belong to the current game, so both are hidden.
    GameMgr::Instance().GetGameView().GetNode()->SetActive(false);
    GameMgr::Instance().GetTLGameView().GetNode()->SetActive(false);
    LevelView::Show();
}

void TLMgr::Begin() {
    constexpr float kMinute = 60;
    // The timer is built once, and a later Begin restarts the same one after Tick has stopped it.
    if (!m_timer) m_timer.emplace(kMinute, Timer::kEndless, Bind(&TLMgr::Tick), true);
    m_timer->Start();
}

void TLMgr::Tick() {
    GameArchive::SetTimeRemain(GameArchive::TimeRemain() - 1);
    if (GameArchive::TimeRemain() <= 0) m_timer->Stop();
}

}  // namespace Lumo

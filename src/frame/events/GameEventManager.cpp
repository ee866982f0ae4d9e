#include "frame/events/GameEventManager.h"

#include "platform/runtime/Runtime.h"

namespace Torvane::SDK {

GameEvent& GameEventManager::Inst() {
    return platform::Slot<GameEventManager>();
}

void GameEventManager::AddEvent(GameEventKey type, GameEventHandler handler, bool isOnece) {
    Inst().AddEvent(type, std::move(handler), isOnece, false);
}

void GameEventManager::Dispatch(GameEventKey type, const GameEventArgs& args) {
    Inst().DispatchEvent(type, args);
}

// Only here so that the static AddEvent does not hide the virtual one.
void GameEventManager::AddEvent(GameEventKey type, GameEventHandler handler, bool isUseOnce, bool isFirst) {
    GameEvent::AddEvent(type, std::move(handler), isUseOnce, isFirst);
}

}  // namespace Torvane::SDK

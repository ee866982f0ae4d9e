#pragma once

#include "frame/events/GameEvent.h"

namespace Torvane::SDK {

/// The keys of the global bus, with their arguments.
enum class eventType {
    AccountChange = 1,         ///< coins, cash, and what the coins are worth in cash, all doubles
    ServerTime,                ///< the server's time as text
    LoginABServer,             ///< none
    ShowLoading,               ///< whether to show the overlay; optionally for how many seconds
    EventTracker,              ///< an event name, then keys and values in turn
    AppsFlyerEvent,            ///< an event name; optionally its text-to-text map
    LUCKY_SLOT,                ///< a prop's id and amount, each with the text of a whole number
    CoinWithdrawListChanged,   ///< none
    MoneyWithdrawListChanged,  ///< none
    ApplicationFront,          ///< none
    ShareSuccess,              ///< none
    FragmentUpdate,            ///< none
    ViewUpdate,                ///< the table of open views
};

/// The global bus.
///
///     GameEventManager::AddEvent(eventType::ShowLoading, {this, &LoadingController::OnShowLoading});
///     GameEventManager::Dispatch(eventType::ShowLoading, {true, 10});
class GameEventManager : public GameEvent {
public:
    static GameEvent& Inst();
    static void AddEvent(GameEventKey type, GameEventHandler handler, bool isOnece = false);
    static void Dispatch(GameEventKey type, const GameEventArgs& args = {});

private:
    void AddEvent(GameEventKey type, GameEventHandler handler, bool isUseOnce, bool isFirst) override;
};

}  // namespace Torvane::SDK

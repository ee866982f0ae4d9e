/*
 * Gives the game one shared `EventController` behind static calls, so that sender and listener
 * need not know each other. Listeners and permanent ids last as long as the slot that holds them,
 * hence a listener with a shorter life must be removed by its owner.
 */
#pragma once

#include "game/common/EventController.h"
#include "platform/runtime/Runtime.h"

namespace Lumo {

/// The puzzle's event hub.
///
///     EventDispatcher::AddEventListener<float, Color>(Const::Event_LinkCount, {this, &Gauge::Show});
class EventDispatcher {
public:
    template <class... Args>
    static void AddEventListener(int eventType, EventController::Listener<Args...> handler) {
        Controller().AddEventListener<Args...>(eventType, std::move(handler));
    }

    template <class... Args>
    static void RemoveEventListener(int eventType, const EventController::Listener<Args...>& handler) {
        Controller().RemoveEventListener<Args...>(eventType, handler);
    }

    // Without explicit types they are deduced from the values: passing `1` to listeners of `float`
    // sends an `int` and throws `EventException`. Name the types as the listener did.
    template <class... Args>
    static void TriggerEvent(int eventType, Args... args) {
        Controller().TriggerEvent<Args...>(eventType, args...);
    }

    static void MarkAsPermanent(int eventType) { Controller().MarkAsPermanent(eventType); }
    static void Cleanup() { Controller().Cleanup(); }
    static const EventController::Router& TheRouter() { return Controller().TheRouter(); }

private:
    static EventController& Controller() { return platform::Slot<EventDispatcher>().m_eventController; }

    EventController m_eventController;
};

}  // namespace Lumo

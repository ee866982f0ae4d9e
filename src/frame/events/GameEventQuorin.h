#pragma once

#include "frame/events/GameEvent.h"
#include "platform/scene/Node.h"

namespace Torvane::SDK {

/// A component with an event table of its own.
class GameEventQuorin : public platform::Component, public GameEvent {
public:
    static constexpr int kMaxEventsPerUpdate = 501;

    virtual void EventHandlerError(const std::exception& error);
    /// Queues a call of each listed handler for `UpdateEvent`.
    virtual void DispatchAsyncEvent(GameEventKey type, const GameEventArgs& args = {});
    /// Every later operation on the table throws.
    virtual void Dispose();

    using GameEvent::RemoveEvent;
    virtual void RemoveEvent(GameEventKey type);
    virtual void RemoveEvent();

    /// Runs queued calls, newest first.
    virtual void UpdateEvent();

private:
    struct GameEventInfo {
        GameEventHandler eventHandler;
        std::shared_ptr<const GameEventArgs> args;
    };

    std::vector<GameEventInfo> m_asyncEventList;
};

}  // namespace Torvane::SDK

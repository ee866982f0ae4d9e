#include "frame/events/GameEvent.h"

#include <stdexcept>

#include "platform/base/TypeName.h"

namespace Torvane::SDK {

bool GameEventKey::operator<(const GameEventKey& other) const {
    return m_value != other.m_value ? m_value < other.m_value : m_type < other.m_type;
}

GameEvent::GameEvent() : m_table(std::make_unique<Table>()) {}

GameEvent::~GameEvent() = default;

void GameEvent::AddEvent(GameEventKey type, GameEventHandler handler, bool isUseOnce, bool isFirst) {
    Reporting("Add event error:", [&] {
        std::vector<Listener>& listeners = GetTable()[type];
        std::erase_if(listeners, [](const Listener& listener) { return !listener.handler; });
        if (std::ranges::find(listeners, handler, &Listener::handler) != listeners.end()) return;
        listeners.insert(isFirst ? listeners.begin() : listeners.end(), {std::move(handler), isUseOnce});
    });
}

void GameEvent::DispatchEvent(GameEventKey type, const GameEventArgs& args) {
    Reporting("Dispatch Event is error:", [&] {
        for (const Listener& listener : ListenersOf(type)) {
            RemoveIfUseOnce(type, listener.handler);
            listener.handler(args);
            if (args[0].CancelsEvent()) return;
        }
    });
}

bool GameEvent::HashEvent(GameEventKey type) const {
    return GetTable().contains(type);
}

void GameEvent::RemoveEvent(GameEventKey type, const GameEventHandler& handler) {
    Reporting("Remove Event is Error:", [&] {
        if (!HashEvent(type)) return;
        std::erase_if(GetTable()[type], [&](const Listener& listener) { return listener.handler == handler; });
    });
}

void GameEvent::Reporting(const char* prefix, const platform::Action& operation) {
    try {
        operation();
    } catch (const std::exception& error) {
        throw std::runtime_error(prefix + platform::ShortName(typeid(error)) + ": " + error.what());
    }
}

GameEvent::Table& GameEvent::GetTable() const {
    if (!m_table) throw std::logic_error("The event table has been disposed");
    return *m_table;
}

void GameEvent::DropTable() {
    m_table.reset();
}

std::vector<GameEvent::Listener> GameEvent::ListenersOf(GameEventKey type) const {
    return HashEvent(type) ? GetTable()[type] : std::vector<Listener>();
}

void GameEvent::RemoveIfUseOnce(GameEventKey type, const GameEventHandler& handler) {
    if (!HashEvent(type)) return;
    const std::vector<Listener>& listeners = GetTable()[type];
    const auto listed = std::ranges::find(listeners, handler, &Listener::handler);
    if (listed != listeners.end() && listed->useOnce) RemoveEvent(type, handler);
}

}  // namespace Torvane::SDK

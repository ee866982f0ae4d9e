#include "frame/events/GameEventQuorin.h"

#include <stdexcept>

namespace Torvane::SDK {

void GameEventQuorin::EventHandlerError(const std::exception& error) {
    throw std::runtime_error(std::string("No Catch Exception:") + error.what());
}

void GameEventQuorin::DispatchAsyncEvent(GameEventKey type, const GameEventArgs& args) {
    Reporting("Dispatch Async is error:", [&] {
        const auto shared = std::make_shared<const GameEventArgs>(args);
        for (const Listener& listener : ListenersOf(type)) {
            RemoveIfUseOnce(type, listener.handler);
            m_asyncEventList.push_back({listener.handler, shared});
        }
    });
}

void GameEventQuorin::Dispose() {
    SetIsDispose(true);
    m_asyncEventList.clear();
    DropTable();
}

void GameEventQuorin::RemoveEvent(GameEventKey type) {
    Reporting("Remove all Event is Error:", [&] { GetTable().erase(type); });
}

void GameEventQuorin::RemoveEvent() {
    Reporting("Remove All Event is Error:", [&] { GetTable().clear(); });
}

void GameEventQuorin::UpdateEvent() {
    Reporting("update event is error:", [&] {
        GetTable();  // throws once disposed
        for (int ran = 0; ran < kMaxEventsPerUpdate && !m_asyncEventList.empty(); ++ran) {
            const GameEventInfo call = std::move(m_asyncEventList.back());
            m_asyncEventList.pop_back();
            call.eventHandler(*call.args);
        }
    });
}

}  // namespace Torvane::SDK

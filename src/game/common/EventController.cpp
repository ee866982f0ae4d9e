/*
 * Files type-erased listeners under event ids and calls them on a trigger. The templates in the
 * header wrap each typed handler in `std::any` and pass its type along, so the code here can check
 * types without knowing them. The first listener of an id fixes the type for that id until its
 * list is gone.
 */
#include "game/common/EventController.h"

#include <fmt/core.h>

#include "platform/base/TypeName.h"

namespace Lumo {

using platform::ShortName;

void EventController::Cleanup() {
    // The list of permanent ids itself stays, so a marked id is also spared by later cleanups.
    std::erase_if(m_theRouter, [&](const auto& entry) { return !std::ranges::count(m_permanentEvents, entry.first); });
}

void EventController::Add(int eventType, std::any handler) {
    // `[]` creates the list for a new id. The throw below needs a listener already there, so it
    // leaves no empty list behind.
    auto& listeners = m_theRouter[eventType];
    if (!listeners.empty() && listeners.front().type() != handler.type()) {
        throw EventException(fmt::format("Try to add not correct event {0}. Current type is {1}, adding type is {2}.",
                                         eventType, ShortName(listeners.front().type()), ShortName(handler.type())));
    }
    listeners.push_back(std::move(handler));
}

void EventController::Remove(int eventType, const std::type_info& type,
                             const std::function<bool(const std::any&)>& matches) {
    const auto entry = m_theRouter.find(eventType);
    if (entry == m_theRouter.end()) return;

    auto& listeners = entry->second;
    if (listeners.front().type() != type) {
        throw EventException(fmt::format("Remove listener {0}\" failed, Current type is {1}, adding type is {2}.",
                                         eventType, ShortName(listeners.front().type()), ShortName(type)));
    }
    const auto found = std::ranges::find_if(listeners, matches);
    // One match goes per call: a listener added twice must be removed twice.
    if (found != listeners.end()) listeners.erase(found);
    // The checks by `front()` rely on this, since they need a list with at least one entry.
    if (listeners.empty()) m_theRouter.erase(entry);
}

void EventController::Trigger(int eventType, const std::type_info& type,
                              const std::function<void(const std::any&)>& call) const {
    const auto entry = m_theRouter.find(eventType);
    if (entry == m_theRouter.end()) return;
    if (entry->second.front().type() != type) {
        throw EventException(fmt::format("TriggerEvent {0} error: types of parameters are not match.", eventType));
    }

    // A copy, since a listener may add or remove others.
    for (const std::any& listener : std::vector<std::any>(entry->second)) {
        // The catch also swallows an `EventException` from a trigger nested in the listener.
        // Anything not derived from `std::exception` ends the round and reaches the caller.
        try {
            call(listener);
        } catch (const std::exception&) {
            continue;
        }
    }
}

}  // namespace Lumo

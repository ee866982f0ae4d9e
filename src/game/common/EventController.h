#pragma once

#include <any>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/base/Signal.h"

namespace Lumo {

class EventException : public std::runtime_error {
public:
    explicit EventException(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), m_inner(std::move(inner)) {}

    const std::exception_ptr& InnerException() const { return m_inner; }

private:
    std::exception_ptr m_inner;
};

/// Listeners by event id. All listeners of an id take the same arguments; a call with others throws EventException.
class EventController {
public:
    /// Spelled so that the arguments are named at the call and never guessed from the listener.
    template <class... Args>
    using Listener = std::type_identity_t<platform::Handler<Args...>>;
    /// Each entry is a list, never empty, of one kind of Listener.
    using Router = std::map<int, std::vector<std::any>>;

    template <class... Args>
    void AddEventListener(int eventType, Listener<Args...> handler) {
        Add(eventType, std::move(handler));
    }

    template <class... Args>
    void RemoveEventListener(int eventType, const Listener<Args...>& handler) {
        Remove(eventType, typeid(handler),
               [&](const std::any& listed) { return std::any_cast<const Listener<Args...>&>(listed) == handler; });
    }

    /// An error in one listener is dropped, so that the others still run.
    template <class... Args>
    void TriggerEvent(int eventType, Args... args) const {
        Trigger(eventType, typeid(Listener<Args...>),
                [&](const std::any& listed) { std::any_cast<const Listener<Args...>&>(listed)(args...); });
    }

    bool ContainsEvent(int eventType) const { return m_theRouter.contains(eventType); }
    const Router& TheRouter() const { return m_theRouter; }
    void MarkAsPermanent(int eventType) { m_permanentEvents.push_back(eventType); }
    /// Drops every id that is not permanent.
    void Cleanup();

private:
    void Add(int eventType, std::any handler);
    void Remove(int eventType, const std::type_info& type, const std::function<bool(const std::any&)>& matches);
    void Trigger(int eventType, const std::type_info& type, const std::function<void(const std::any&)>& call) const;

    Router m_theRouter;
    std::vector<int> m_permanentEvents;
};

}  // namespace Lumo

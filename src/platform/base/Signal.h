#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/base/Object.h"

namespace platform {

using Action = std::function<void()>;

/// Calls a callback that may be absent.
template <class... Params, class... Args>
void Call(const std::function<void(Params...)>& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

/// A callback with an owner and an identity: two are equal when they are the same method of the same object, the
/// same plain function, or copies of one another. The callee may leave out all of the arguments.
template <class... Args>
class Handler {
public:
    Handler() = default;

    /// A method of `owner`, or a lambda that runs only while `owner` is there.
    template <class Owner, class Function>
    Handler(Owner* owner, Function function) : m_life(owner->GetLife()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Identify(function);
            m_call = std::make_shared<const Callable>([owner, function](Args... args) {
                if constexpr (std::is_invocable_v<Function, Owner*, Args...>) {
                    (owner->*function)(args...);
                } else {
                    (owner->*function)();
                }
            });
        } else {
            m_call = Wrap(std::move(function));
        }
    }

    /// A lambda that runs only while `life` lasts: one handler passed on inside another keeps its owner.
    template <class Function>
    Handler(Life life, Function function) : m_life(std::move(life)), m_call(Wrap(std::move(function))) {}

    /// A plain function, or a lambda that captures nothing which could go away.
    template <class Function>
    requires(!std::is_same_v<Function, Handler> &&
             (std::is_invocable_v<Function, Args...> || std::is_invocable_v<Function>)) Handler(Function function) {
        if constexpr (std::is_constructible_v<bool, Function> && !std::is_empty_v<Function>) {
            if (!function) return;
        }
        if constexpr (std::is_pointer_v<Function>) Identify(function);
        m_call = Wrap(std::move(function));
    }

    const Life& GetLife() const { return m_life; }
    /// False when it is empty or its owner is gone.
    explicit operator bool() const { return m_call && !m_life.IsOver(); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto call = m_call;  // the callee may drop this handler
        (*call)(args...);
    }

    bool operator==(const Handler& other) const {
        if (m_identity == Identity{}) return m_call == other.m_call;
        return m_identity == other.m_identity && m_life == other.m_life;
    }

private:
    using Callable = std::function<void(Args...)>;
    using Identity = std::array<char, 2 * sizeof(void*)>;

    template <class Pointer>
    void Identify(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof m_identity);
        std::memcpy(m_identity.data(), &pointer, sizeof pointer);
    }

    template <class Function>
    static std::shared_ptr<const Callable> Wrap(Function function) {
        if constexpr (std::is_invocable_v<Function, Args...>) {
            return std::make_shared<const Callable>(std::move(function));
        } else {
            return std::make_shared<const Callable>([function = std::move(function)](Args...) { function(); });
        }
    }

    Life m_life;
    Identity m_identity{};
    std::shared_ptr<const Callable> m_call;
};

/// An ordered list of handlers. One whose owner is gone drops out by itself.
template <class... Args>
class Signal {
public:
    void Add(Handler<Args...> handler) {
        std::erase_if(m_handlers, [](const auto& listed) { return !listed; });
        m_handlers.push_back(std::move(handler));
    }

    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add({owner, std::move(function)});
    }

    /// Removes the first equal handler.
    void Remove(const Handler<Args...>& handler) {
        const auto found = std::find(m_handlers.begin(), m_handlers.end(), handler);
        if (found != m_handlers.end()) m_handlers.erase(found);
    }

    void Clear() { m_handlers.clear(); }

    bool Contains(const Handler<Args...>& handler) const {
        return std::find(m_handlers.begin(), m_handlers.end(), handler) != m_handlers.end();
    }

    bool IsEmpty() const {
        return std::none_of(m_handlers.begin(), m_handlers.end(), [](const auto& listed) { return bool(listed); });
    }

    /// Calls those that are listed now, whatever they add or remove meanwhile.
    void operator()(Args... args) const {
        for (const auto& handler : std::vector(m_handlers)) handler(args...);
    }

private:
    std::vector<Handler<Args...>> m_handlers;
};

}  // namespace platform

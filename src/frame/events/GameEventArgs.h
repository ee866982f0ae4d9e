#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/json/Json.h"

namespace Torvane::SDK {

/// Passed as a `shared_ptr` in an event's first argument, it lets a handler keep the event from the later ones.
class IGameEventArgs {
public:
    virtual ~IGameEventArgs() = default;
    virtual bool IsCancelDefaultAction() const = 0;
};

class GameEventArgs;

/// One loosely typed argument of an event. Truth values, numbers and texts convert into one another; anything else is
/// read back as exactly the type it was passed as.
class GameEventArg {
public:
    GameEventArg();
    GameEventArg(const GameEventArg&);
    GameEventArg& operator=(const GameEventArg&);
    ~GameEventArg();

    template <class T>
    requires(!std::is_same_v<T, GameEventArgs>) GameEventArg(const T& value) : GameEventArg() {
        if constexpr (std::is_constructible_v<platform::Json, const T&>) {
            m_plain = value;
        } else {
            m_object = value;
            if constexpr (std::is_convertible_v<T, decltype(m_canceller)>) m_canceller = value;
        }
    }

    template <class T>
    GameEventArg(const std::optional<T>& value) : GameEventArg(value ? GameEventArg(*value) : GameEventArg()) {}

    bool IsAbsent() const;
    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    /// The default text of a truth value, number or text; empty for anything else.
    std::string Text() const;

    /// The map, record or pointer that was passed; null when the argument is no T.
    template <class T>
    const T* Get() const {
        return std::any_cast<T>(&m_object);
    }

    bool CancelsEvent() const;

private:
    platform::Json m_plain;
    std::any m_object;
    std::shared_ptr<const IGameEventArgs> m_canceller;
};

/// The arguments of an event: `{true, 10}`. Reading past the end gives an absent argument.
class GameEventArgs {
public:
    GameEventArgs();
    GameEventArgs(std::initializer_list<GameEventArg> values);
    ~GameEventArgs();

    std::size_t Size() const { return m_values.size(); }
    const GameEventArg& operator[](std::size_t index) const;

private:
    std::vector<GameEventArg> m_values;
};

}  // namespace Torvane::SDK

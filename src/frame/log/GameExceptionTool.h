#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace Torvane::SDK {

class GameException : public std::runtime_error {
public:
    GameException(const std::string& message, std::string stackTrace)
        : std::runtime_error(message), m_stackTrace(std::move(stackTrace)) {}

    const std::string& StackTrace() const { return m_stackTrace; }

private:
    std::string m_stackTrace;
};

using GameExceptionDelegate = std::function<void(const GameException&)>;

/// Hands each error of the app's log to its listeners, on the thread that logged it.
class GameExceptionTool {
public:
    /// Nothing is heard before this. Calling it again changes nothing.
    static void Init();
    static void AddListener(GameExceptionDelegate listener);
};

}  // namespace Torvane::SDK

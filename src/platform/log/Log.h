#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

/// The app's log, on standard error. It belongs to the process, not to a run, and any thread may write to it.
class Log {
public:
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line) { Write(level, line, {}); }
    /// In `color`, a name or "#rrggbb", on a terminal that shows colours. Nothing else colours a line: a `<color=…>`
    /// tag that it holds is shown as it stands. Control characters are escaped for the terminal and the listeners.
    static void Write(LogLevel level, std::string_view line, std::string_view color);

    /// Keeps everything but errors off standard error. Listeners still hear every line.
    static void SetErrorsOnly(bool errorsOnly);
    static bool ErrorsOnly();
    /// False when a line of that level would reach nobody, so that a dear one need not be built.
    static bool IsHeard(LogLevel level);
};

/// Hears every line for as long as it lives, on the thread that wrote it. Lines written by a listener are not heard.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;
    enum class Console { Keep, Silence };

    explicit LogListener(Callback callback, Console console = Console::Keep);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    friend class Log;

    Callback m_callback;
    Console m_console;
};

/// Collects the log in place of standard error for as long as it lives.
class LogCapture {
public:
    explicit LogCapture(LogListener::Callback onLine = {});

    std::vector<std::string> Lines() const;
    std::vector<std::string> Lines(LogLevel level) const;
    /// The number of lines that contain `part`.
    int Count(std::string_view part) const;
    bool Contains(std::string_view part) const { return Count(part) > 0; }
    void Clear();

private:
    struct Line {
        LogLevel level;
        std::string text;
    };

    std::vector<Line> m_lines;
    LogListener m_listener;
};

}  // namespace platform

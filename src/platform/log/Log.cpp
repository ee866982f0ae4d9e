/*
 * Sends each line to the console through spdlog and then to the registered listeners, all under
 * one process-wide lock. A `LogListener` enters itself in the shared `Output` when built and
 * leaves it when destroyed. `LogCapture` rests on such a listener, which silences the console and
 * stores the lines; its queries take the same lock, since lines may arrive from other threads.
 */
#include "platform/log/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <mutex>

#include "platform/log/ConsoleText.h"

namespace platform {
namespace {

struct Output {
    Output() { console.set_pattern("%T.%e %^%-7l%$ %v"); }

    // Recursive, because a listener is called with the lock held and may itself write to the log
    // or query a capture.
    std::recursive_mutex mutex;
    std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    spdlog::logger console{"lumo", sink};
    std::vector<LogListener*> listeners;
    bool errorsOnly = false;
    // True while the listeners are being called; a line written meanwhile can reach the console
    // but not them.
    bool notifying = false;
};

Output& TheOutput() {
    // Built at first use, so a listener that is itself a static object finds it ready, and it
    // outlives that listener.
    static Output output;
    return output;
}

auto LockOutput() {
    // The caller must keep the result in a variable, or the lock ends with the statement.
    return std::unique_lock(TheOutput().mutex);
}

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
    if (level == LogLevel::Error) return spdlog::level::err;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line, std::string_view color) {
    const auto lock = LockOutput();
    Output& output = TheOutput();
    // One silencing listener is enough to keep every level, errors too, off the console.
    const bool silenced = std::ranges::any_of(output.listeners, [](const LogListener* listener) {
        return listener->m_console == LogListener::Console::Silence;
    });
    if (!silenced && (level == LogLevel::Error || !output.errorsOnly)) {
        const std::string text = ConsoleText(line, color, output.sink->should_color());
        // Passed as a plain view, not a format, so braces in the line stand as they are.
        output.console.log(ConsoleLevel(level), spdlog::string_view_t(text));
    }

    if (output.notifying || output.listeners.empty()) return;
    output.notifying = true;
    const std::string heard = ListenerText(line, color);
    // Goes by index because a callback may add a listener, and the growing vector would invalidate
    // iterators.
    for (std::size_t i = 0; i < output.listeners.size(); ++i) {
        try {
            output.listeners[i]->m_callback(level, heard);
        } catch (const std::exception& error) {
            // Goes straight to the console, even a silenced one, and the remaining listeners still
            // get the line.
            output.console.error("A log listener failed: {}", EscapeControls(error.what()));
        }
    }
    output.notifying = false;
}

void Log::SetErrorsOnly(bool errorsOnly) {
    const auto lock = LockOutput();
    TheOutput().errorsOnly = errorsOnly;
}

bool Log::IsHeard(LogLevel level) {
    const auto lock = LockOutput();
    return level == LogLevel::Error || !TheOutput().errorsOnly || !TheOutput().listeners.empty();
}

bool Log::ErrorsOnly() {
    const auto lock = LockOutput();
    return TheOutput().errorsOnly;
}

LogListener::LogListener(Callback callback, Console console) : m_callback(std::move(callback)), m_console(console) {
    const auto lock = LockOutput();
    TheOutput().listeners.push_back(this);
}

LogListener::~LogListener() {
    const auto lock = LockOutput();
    // Waits for the lock, so no other thread is still inside the callback when the listener goes.
    std::erase(TheOutput().listeners, this);
}

LogCapture::LogCapture(LogListener::Callback onLine)
    : m_listener(
          [this, onLine = std::move(onLine)](LogLevel level, std::string_view line) {
              // Stored before `onLine` runs, so that the callback already finds the line in
              // `Lines`. The text is what `ListenerText` made, with any colour tag.
              m_lines.push_back({level, std::string(line)});
              if (onLine) onLine(level, line);
          },
          LogListener::Console::Silence) {}

std::vector<std::string> LogCapture::Lines() const {
    const auto lock = LockOutput();
    std::vector<std::string> texts;
    for (const Line& line : m_lines) texts.push_back(line.text);
    return texts;
}

std::vector<std::string> LogCapture::Lines(LogLevel level) const {
    const auto lock = LockOutput();
    std::vector<std::string> texts;
    for (const Line& line : m_lines) {
        if (line.level == level) texts.push_back(line.text);
    }
    return texts;
}

// Counts lines, not occurrences: a line that holds `part` twice adds one, and an empty `part`
// matches every line.
int LogCapture::Count(std::string_view part) const {
    const auto lock = LockOutput();
    return static_cast<int>(
        std::ranges::count_if(m_lines, [&](const Line& line) { return line.text.find(part) != std::string::npos; }));
}

void LogCapture::Clear() {
    const auto lock = LockOutput();
    m_lines.clear();
}

}  // namespace platform

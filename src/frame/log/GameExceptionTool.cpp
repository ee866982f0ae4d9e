#include "frame/log/GameExceptionTool.h"

#include <mutex>
#include <optional>

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace Torvane::SDK {
namespace {

struct ErrorCapture {
    std::vector<GameExceptionDelegate> Listeners() {
        const std::lock_guard lock(mutex);
        return listeners;
    }

    std::mutex mutex;
    std::vector<GameExceptionDelegate> listeners;
    std::optional<platform::LogListener> subscription;
};

}  // namespace

void GameExceptionTool::Init() {
    ErrorCapture& capture = platform::Slot<ErrorCapture>();
    if (capture.subscription) return;
    capture.subscription.emplace([&capture](platform::LogLevel level, std::string_view line) {
        if (level != platform::LogLevel::Error) return;
        const GameException error(std::string(line), "");  // log lines carry no stack
        for (const GameExceptionDelegate& listener : capture.Listeners()) listener(error);
    });
}

void GameExceptionTool::AddListener(GameExceptionDelegate listener) {
    if (!listener) return;
    ErrorCapture& capture = platform::Slot<ErrorCapture>();
    const std::lock_guard lock(capture.mutex);
    capture.listeners.push_back(std::move(listener));
}

}  // namespace Torvane::SDK

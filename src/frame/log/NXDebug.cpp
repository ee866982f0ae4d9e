#include "frame/log/NXDebug.h"

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace Torvane::SDK {
namespace {

struct LogSwitch {
    bool enabled = true;
};

}  // namespace

bool NXDebug::EnableLog() {
    return platform::Slot<LogSwitch>().enabled;
}

void NXDebug::SetEnableLog(bool enable) {
    platform::Slot<LogSwitch>().enabled = enable;
}

void NXDebug::Log(std::string_view message) {
    if (EnableLog()) platform::Log::Info(message);
}

void NXDebug::LogColored(std::string_view message, std::string_view color) {
    if (EnableLog()) platform::Log::Write(platform::LogLevel::Info, message, color);
}

void NXDebug::LogWarning(std::string_view message) {
    if (EnableLog()) platform::Log::Warning(message);
}

void NXDebug::LogError(std::string_view message) {
    if (EnableLog()) platform::Log::Error(message);
}

}  // namespace Torvane::SDK

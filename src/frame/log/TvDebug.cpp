#include "frame/log/TvDebug.h"

#include "frame/settings/TvDebugColorConfig.h"

namespace Torvane::SDK {

void TvDebug::Log(std::string_view message, std::string_view color) {
    if (color.empty()) return NXDebug::Log("TvSDK->" + std::string(message));
    NXDebug::LogColored("TvSDK->" + std::string(message), "#" + std::string(color));
}

void TvDebug::Log(std::string_view message, ColorType color) {
    if (EnableLog()) Log(message, TvDebugColorConfig::Instance()->GetColor(color));
}

}  // namespace Torvane::SDK

#include "frame/settings/TvDebugColorConfig.h"

#include <fmt/core.h>

#include "frame/settings/AssetUtils.h"
#include "platform/text/Numbers.h"

namespace Torvane::SDK {
namespace {

constexpr platform::Color kGrey{0.5f, 0.5f, 0.5f};

int ToByte(float channel) {
    return std::clamp(platform::RoundToInt(channel * 255), 0, 255);
}

}  // namespace

TvDebugColorConfig* TvDebugColorConfig::Instance() {
    std::unique_ptr<TvDebugColorConfig>& asset = AssetUtils::Kept<TvDebugColorConfig>();
    if (!asset) asset = std::make_unique<TvDebugColorConfig>();
    return asset.get();
}

std::string TvDebugColorConfig::GetColor(ColorType type) const {
    const auto found = std::ranges::find(infoList, static_cast<int>(type), &ColorInfo::index);
    const platform::Color color = found == infoList.end() ? kGrey : found->color;
    return fmt::format("{:02x}{:02x}{:02x}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

}  // namespace Torvane::SDK

#include "frame/settings/TvPropConfig.h"

#include "frame/settings/AssetUtils.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/text/Numbers.h"

namespace Torvane::SDK {
namespace {

using PropInfo = TvPropConfig::PropInfo;

constexpr int kFirstPlaceholderId = 1000;
constexpr int kPlaceholderIdLimit = 9999;

PropInfo Placeholder(int id) {
    return {.id = id, .icon = platform::TheResources().LoadSprite("Common/Texture/defaultProp")};
}

}  // namespace

TvPropConfig* TvPropConfig::Instance() {
    TvPropConfig* asset = AssetUtils::Kept<TvPropConfig>().get();
    if (!asset) platform::Log::Error("道具资源丢失 TvPropConfig");
    return asset;
}

TvPropConfig& TvPropConfig::Required() {
    return AssetUtils::Require(Instance());
}

PropInfo TvPropConfig::GetRandomPropInfo() const {
    platform::Random& random = platform::TheRandom();
    if (propInfos.empty()) return Placeholder(random.Below(kFirstPlaceholderId, kPlaceholderIdLimit));

    double sum = 0;
    for (const PropInfo& prop : propInfos) sum += prop.weight;
    if (sum <= 0) return propInfos[random.Below(0, static_cast<int>(propInfos.size()))];

    const int draw = random.Below(0, platform::TruncateToInt(sum));
    double total = 0;
    return *std::ranges::find_if(propInfos, [&](const PropInfo& prop) { return (total += prop.weight) > draw; });
}

PropInfo TvPropConfig::GetRandomPropInfo(const std::string& code, bool remove) {
    if (!m_remembered.contains(code)) m_remembered[code] = GetRandomPropInfo();
    PropInfo prop = m_remembered[code];
    if (remove) m_remembered.erase(code);
    return prop;
}

PropInfo TvPropConfig::FindPrpoInfo(const std::string& id) const {
    for (const PropInfo& prop : propInfos) {
        if (platform::NumberText(prop.id) == id) return prop;
    }
    platform::Log::Error("无法找到对应道具信息：" + id);
    return Placeholder(platform::ParseInt(id).value_or(0));
}

PropInfo TvPropConfig::FindPrpoInfo(const std::string& code, const std::string& id, bool remove) {
    PropInfo prop = FindPrpoInfo(id);
    m_remembered.try_emplace(code, prop);
    if (remove) m_remembered.erase(code);
    return prop;
}

}  // namespace Torvane::SDK

#include "frame/settings/TvTemplateConfig.h"

#include "frame/settings/AssetUtils.h"
#include "platform/log/Log.h"
#include "platform/resources/Templates.h"

namespace Torvane::SDK {

TvTemplateConfig* TvTemplateConfig::Instance() {
    TvTemplateConfig* asset = AssetUtils::Kept<TvTemplateConfig>().get();
    if (!asset) platform::Log::Error("The settings asset TvTemplateConfig is missing");
    return asset;
}

platform::Node* TvTemplateConfig::FindView(std::string_view viewType, platform::Node* parent) const {
    const auto found = std::ranges::find(templateInfos, viewType, &TemplateInfo::viewType);
    return found == templateInfos.end() ? nullptr : platform::TheTemplates().Instantiate(found->templatePath, parent);
}

}  // namespace Torvane::SDK

#include "frame/settings/SDKConfigSetting.h"

#include "frame/settings/AssetUtils.h"

namespace Torvane::SDK {

SDKConfigSetting* SDKConfigSetting::Instance() {
    return AssetUtils::Kept<SDKConfigSetting>().get();
}

SDKConfigSetting& SDKConfigSetting::Required() {
    return AssetUtils::Require(Instance());
}

}  // namespace Torvane::SDK

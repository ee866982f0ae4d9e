#include "frame/settings/TvNetworkViewerAsset.h"

#include "frame/settings/AssetUtils.h"

namespace Torvane::SDK {

TvNetworkViewerAsset* TvNetworkViewerAsset::Instance() {
    std::unique_ptr<TvNetworkViewerAsset>& asset = AssetUtils::Kept<TvNetworkViewerAsset>();
    if (!asset) asset = std::make_unique<TvNetworkViewerAsset>(TvNetworkViewerAsset{.track = true});
    return asset.get();
}

void TvNetworkViewerAsset::Add(platform::Json& reportDict) {
    reportDict.Remove(NW_KEY_REQUEST);
    reportDict.Remove(NW_KEY_RESPONSE);
}

}  // namespace Torvane::SDK

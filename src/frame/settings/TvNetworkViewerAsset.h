#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/json/Record.h"

namespace Torvane::SDK {

/// The hook of a network log. It keeps nothing, since requests and answers hold the player's secrets.
struct TvNetworkViewerAsset {
    static constexpr const char* NW_KEY_REQUEST = "requestJson";
    static constexpr const char* NW_KEY_RESPONSE = "responseJson";

    struct NetworkInfo {
        std::string url;
        std::string requestData;
        std::string responseData;
        int status = 0;
        std::string additionalJson;
        LUMO_FIELDS(url, requestData, responseData, status, additionalJson)
    };

    /// Never null: an empty one that tracks stands in for a missing asset.
    static TvNetworkViewerAsset* Instance();
    /// Takes the request and the answer out of a report.
    static void Add(platform::Json& reportDict);

    void SetUpdateAction(std::function<void(const NetworkInfo&)> action) { UpdateAction = std::move(action); }

    std::vector<NetworkInfo> networkInfos;
    bool track = false;
    std::function<void(const NetworkInfo&)> UpdateAction;
    LUMO_FIELDS(networkInfos, track)
};

}  // namespace Torvane::SDK

#pragma once

#include <string>
#include <vector>

#include "platform/json/Record.h"

namespace Torvane::SDK {

LUMO_ENUM(MonetizationType, IronSource, Max);

/// The deployment's server, accounts and feature switches.
struct SDKConfigSetting {
    static constexpr const char* sdk_Version_Name = "2.5.5";
    static constexpr const char* sdk_Version_Code = "29";

    /// Null while the asset is missing.
    static SDKConfigSetting* Instance();
    /// Throws while the asset is missing.
    static SDKConfigSetting& Required();

    /// Shows the game's debug controls.
    bool debugModel = false;

    /// Request paths are appended to it, and the transport key is derived from it.
    std::string serverUrl;
    std::string serverUrlTmp;
    std::string appKey;
    std::string appSecret;

    std::string ironSourceAppKey;
    std::string afDevKey;
    std::string afAppId;
    std::string oneLinkID;
    MonetizationType monetizationType = MonetizationType::IronSource;
    std::string insUnitId;
    std::string videoUnitId;
    std::string bannerUnitId;
    std::string maxAppKey;

    bool floatBoxGame = true;
    bool bubbleBoxGame = true;
    bool popBoxGame = true;
    bool multipleGame = true;
    bool offlineGame = true;
    bool passBoxGame = true;
    bool fragment = true;
    bool threeDay = true;
    bool novice = true;
    /// The dispatcher's codes besides "multiple".
    std::vector<std::string> multipleGameCodes;

    std::string customerMail;
    std::string mailTheme;
    /// Enables the rating prompt.
    bool appReview = false;

    LUMO_FIELDS(debugModel, serverUrl, serverUrlTmp, appKey, appSecret, ironSourceAppKey, afDevKey, afAppId, oneLinkID,
                monetizationType, insUnitId, videoUnitId, bannerUnitId, maxAppKey, floatBoxGame, bubbleBoxGame,
                popBoxGame, multipleGame, offlineGame, passBoxGame, fragment, threeDay, novice, multipleGameCodes,
                customerMail, mailTheme, appReview)
};

}  // namespace Torvane::SDK

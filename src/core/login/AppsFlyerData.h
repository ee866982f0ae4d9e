#pragma once

#include <string>

#include "platform/json/Record.h"

namespace Torvane::SDK {

/// Where this installation came from, under the attribution service's own key names. A text that is not known is empty.
struct AppsFlyerData {
    std::string media_source;
    /// Ours: `media_source`, else `af_status`; "unknown" until the service has answered.
    std::string channel;
    std::string agency;
    std::string af_status;
    std::string is_fb;
    std::string af_message;
    std::string inviteCode;
    LUMO_FIELDS(media_source, channel, agency, af_status, is_fb, af_message, inviteCode)
};

}  // namespace Torvane::SDK

#pragma once

#include "platform/json/Enum.h"

namespace Torvane::SDK {

/// A member's name is sent as "ad_formats", so its spelling must stay.
LUMO_ENUM(adType, interstittial, rewardedVideo, banner);

}  // namespace Torvane::SDK

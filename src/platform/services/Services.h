#pragma once

#include "platform/runtime/Environment.h"

namespace platform {

// The outside services of the current run. Each throws when the environment lacks it.

NativeBridge& TheBridge();
AdNetwork& TheAds();
AttributionService& TheAttribution();
PushService& ThePush();
ShareService& TheShareSheet();
Haptics& TheHaptics();
AddressOpener& TheAddressOpener();

}  // namespace platform

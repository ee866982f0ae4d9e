#pragma once

#include "platform/runtime/Runtime.h"
#include "platform/storage/Prefs.h"

namespace Torvane::SDK {

/// A stored count of ad rewards, for the host game to keep.
class PlayerFabsManager {
public:
    static int ADrewardCount() { return platform::ThePrefs().GetInt(kKey); }
    static void SetADrewardCount(int count) { platform::ThePrefs().SetInt(kKey, count); }

private:
    static constexpr const char* kKey = "ADreward";
};

}  // namespace Torvane::SDK

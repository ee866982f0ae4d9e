#include "core/device/WindowPhoneInfo.h"

#include "frame/util/GameUtils.h"

namespace Torvane::SDK {

void WindowPhoneInfo::RequestAdvertisingId() {
    constexpr int kIdLength = 16;
    ReadUnique("GAID:" + GameUtils::getRandomString(kIdLength));
}

}  // namespace Torvane::SDK

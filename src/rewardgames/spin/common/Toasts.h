#pragma once

#include "core/device/PhoneInfoWrapper.h"

namespace Torvane::SDK {

inline constexpr float kSpinToastSeconds = 3;

inline void ToastNetworkError() {
    PhoneInfoWrapper::Toast("Network error,please check your network connection", kSpinToastSeconds);
}

}  // namespace Torvane::SDK

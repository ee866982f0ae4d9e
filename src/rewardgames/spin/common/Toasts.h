/*
 * Gives the spin games their shared toasts, translated at the moment of the call and shown for one
 * common length of time.
 */
#pragma once

#include "core/device/PhoneInfoWrapper.h"
#include "platform/runtime/Runtime.h"
#include "rewardgames/chest/common/ChestRules.h"

namespace Torvane::SDK {

inline constexpr float kSpinToastSeconds = 3;

inline void ToastNetworkError() {
    PhoneInfoWrapper::Toast(platform::Translate("Network error,please check your network connection"),
                            kSpinToastSeconds);
}

// The text comes from ChestRules, so a change of wording there changes this toast too.
inline void ToastTryLater() {
    PhoneInfoWrapper::Toast(platform::Translate(ChestRules::kNetworkToast), kSpinToastSeconds);
}

inline void ToastVideoFailed() {
    PhoneInfoWrapper::Toast(platform::Translate("Loading video failed,please try again later"), kSpinToastSeconds);
}

}  // namespace Torvane::SDK

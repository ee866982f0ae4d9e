#include "core/device/IPhoneInfo.h"

#include "frame/popups/GameToastController.h"
#include "frame/view/Global.h"
#include "platform/runtime/Runtime.h"

namespace Torvane::SDK {

std::string IPhoneInfo::pkgName() const {
    return platform::TheEnvironment().appIdentifier;
}

void IPhoneInfo::Toast(const std::string& content, float time) {
    Global::GetController<GameToastController>().ShowMidDownTip(content, time);
}

void IPhoneInfo::ShowCenterToast(const std::string& content, float time) {
    Global::GetController<GameToastController>().ShowMidTip(content, time);
}

}  // namespace Torvane::SDK

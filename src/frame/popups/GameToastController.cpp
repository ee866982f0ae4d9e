#include "frame/popups/GameToastController.h"

#include "frame/view/Global.h"
#include "frame/view/VPath.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/AddressOpener.h"
#include "platform/services/Services.h"
#include "platform/text/Format.h"

namespace Torvane::SDK {
namespace {

/// Long enough to read or copy the address.
constexpr float kUnopenedSeconds = 4;

}  // namespace

GameToastController::GameToastController() : LayeredController(VPath::GameToastView, ViewLayer::Toast) {
    SetModel<GameToastModel>();
}

void GameToastController::ShowMidTip(const std::string& content, float duration) {
    if (ActiveWindow()) mView->ShowMidTip(content, duration);
}

void GameToastController::ShowMidDownTip(const std::string& content, float duration) {
    if (ActiveWindow()) mView->ShowMidDownTip(content, duration);
}

void OpenAddressOrSay(const std::string& address) {
    if (platform::TheAddressOpener().Open(address)) return;
    Global::GetController<GameToastController>().ShowMidTip(
        platform::Format(platform::Translate("AddressNotOpened"), address), kUnopenedSeconds);
}

}  // namespace Torvane::SDK

#include "core/root/TorvaneSDK.h"
#include "frame/popups/GameLoadingController.h"
#include "frame/popups/GameToastController.h"
#include "frame/popups/RuleController.h"
#include "frame/view/Global.h"

namespace Torvane::SDK {

// The order matters: it is the one in which the controllers hear of the sign-in and send their first requests.
void TorvaneSDK::InitController() {
    Global::RegistController<GameLoadingController>();

    Global::RegistController<GameToastController>();

    Global::RegistController<RuleController>();
}

}  // namespace Torvane::SDK

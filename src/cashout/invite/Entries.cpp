/*
 * Lets the facade open the invite screen: InviteTask passes the host's delegate through Transfer,
 * and TvLib hands the result to the invite controller.
 */
#include "cashout/invite/GameInviteController.h"
#include "core/facade/Gate.h"
#include "core/facade/TvSDK.h"
#include "core/library/TvLib.h"
#include "frame/view/Global.h"

namespace Torvane::SDK {

void TvLib::ShowInviteView(const DelegatePtr& viewDelegare) {
    Global::GetController<GameInviteController>().Show(viewDelegare);
}

void TvSDK::InviteTask::Show(const DelegatePtr& viewDelegare) {
    TvLib::Instance().ShowInviteView(Transfer(viewDelegare));
}

}  // namespace Torvane::SDK

/*
 * Forwards the public calls for the fragment screens: TvSDK::Fragment hands each one to the TvLib
 * instance, which passes it to a controller, one for showing the view and another for the
 * auto-open state.
 */
#include "cashout/pieces/TvFragmentBubbleController.h"
#include "cashout/pieces/TvFragmentController.h"
#include "core/facade/Gate.h"
#include "core/facade/TvSDK.h"
#include "core/library/TvLib.h"
#include "frame/view/Global.h"

namespace Torvane::SDK {

void TvLib::ShowFragmentView(const DelegatePtr& viewDelegare) {
    Global::GetController<TvFragmentController>().Show(viewDelegare);
}

void TvLib::SetAutoOpenState(bool state) {
    Global::GetController<TvFragmentBubbleController>().SetAutoOpenState(state);
}

void TvSDK::Fragment::Show(const DelegatePtr& viewDelegare) {
    TvLib::Instance().ShowFragmentView(Transfer(viewDelegare));
}

void TvSDK::Fragment::SetAutoOpenState(bool state) {
    TvLib::Instance().SetAutoOpenState(state);
}

}  // namespace Torvane::SDK

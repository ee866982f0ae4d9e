/*
 * Fills the table of openers and the sign-in query from the facade, and leaves beginFloatGame
 * empty until it is set from outside. SDKAdapter::Show opens nothing for an entrance that has no
 * row here.
 */
#include "game/adapter/Features.h"

#include "core/facade/TvSDK.h"
#include "platform/runtime/Runtime.h"

namespace SDKWrapper {

using namespace Torvane::SDK;
using Entrance = TvEntrance::EntranceType;

Features& Features::Instance() {
    return platform::Slot<Features>();
}

Features::Features()
    : show{{Entrance::Turntable, &TvSDK::Turntable::Show},
           {Entrance::Scratcher, &TvSDK::Scratch::Show},
           {Entrance::Slot, &TvSDK::Slot::Show},
           {Entrance::SignIn, &TvSDK::SignIn::Show},
           {Entrance::Fragment, &TvSDK::Fragment::Show}},
      hasSignInToday(&TvSDK::SignIn::HasSignInToday) {}

}  // namespace SDKWrapper

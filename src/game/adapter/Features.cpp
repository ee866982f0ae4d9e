#include "game/adapter/Features.h"

#include "core/facade/TvSDK.h"
#include "platform/runtime/Runtime.h"

namespace SDKWrapper {

using namespace Torvane::SDK;
using Entrance = TvEntrance::EntranceType;

Features& Features::Instance() {
    return platform::Slot<Features>();
}

Features::Features() {
    show[Entrance::Turntable] = &TvSDK::Turntable::Show;
    show[Entrance::Scratcher] = &TvSDK::Scratch::Show;
    show[Entrance::Slot] = &TvSDK::Slot::Show;

    show[Entrance::SignIn] = &TvSDK::SignIn::Show;
    hasSignInToday = &TvSDK::SignIn::HasSignInToday;

    show[Entrance::Fragment] = &TvSDK::Fragment::Show;

    beginFloatGame = nullptr;
}

}  // namespace SDKWrapper

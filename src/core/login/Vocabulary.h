#pragma once

#include "platform/json/Enum.h"

namespace Torvane::SDK {

/// How far one step of signing in has come.
LUMO_ENUM(SDKState, None, Initing, Success, Failed);

/// A member's name is its text on the wire.
LUMO_ENUM(eCurrency, NONE, GOLD, USD, GOLD_CASH, CNY, LUCKY_SLOT);

/// A member's name is the code that the server, the caches and the stored settings know the game by.
LUMO_ENUM(eGameCode, plumplum__floatinggift, plumplum, plumplum__autogame, plumplum__pickone, plumplum__card,
          plumplum__offlinegift, plumplum__pass, scratch, slot, roulette, achievement, checkin, grading__3DayCountdown,
          multiple, video, raffle, spin);

}  // namespace Torvane::SDK

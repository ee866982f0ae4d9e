#pragma once

#include <string>

#include "core/login/Vocabulary.h"
#include "core/server/GameRecords.h"
#include "frame/delegate/ViewDelegare.h"

/// The six games that the dispatcher can open.
namespace Torvane::SDK::DispatchedGames {

/// Opens the game that each payload of the block names, in their order and under `gameCode`, until a view is in the
/// way of one. They all report to `viewImp`.
void OpenAll(const std::string& gameCode, const Adv& adv, const DelegatePtr& viewImp);
void RemoveAll(eGameCode gameCode);

}  // namespace Torvane::SDK::DispatchedGames

#pragma once

#include "core/server/GameRecords.h"

// What is done with the awards and balances of a reply before its caller sees it.
namespace Torvane::SDK {

/// Converts a cash award for display, when the settings ask for that.
void LocalizeCash(Balances& award);
void LocalizeFirst(std::optional<std::vector<Balances>>& rewards);
/// Skips those whose currency is no `eCurrency`, and tells nobody.
void StoreBalances(const std::vector<Balances>& balances);

}  // namespace Torvane::SDK

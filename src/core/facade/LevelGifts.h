#pragma once

#include "core/datasource/IDataSource.h"
#include "core/library/Callbacks.h"

namespace Torvane::SDK {

struct Adv;

/// True when the dialog has handed the host a prop.
using ShowGiftResult = std::function<bool(const DataSourcePtr& dataSource, const Adv& adv)>;

/// All of TvSDK::LevelGift::FetchLevelGiftAward but the result dialog, which stands above this floor and comes in as
/// `showResult`. That may be absent.
void SettleLevelGift(const std::string& gameCode, int level, ResultCallback completeDelegate,
                     ShowGiftResult showResult);

}  // namespace Torvane::SDK

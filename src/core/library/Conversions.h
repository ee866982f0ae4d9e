#pragma once

#include <algorithm>
#include <iterator>

#include "core/library/TvGameData.h"
#include "core/server/GameRecords.h"

// From the server's records to the public ones. An amount or a countdown that is no number becomes 0.
namespace Torvane::SDK {

template <class From, class Convert>
auto ConvertEach(const std::vector<From>& items, Convert convert) {
    std::vector<std::invoke_result_t<Convert, const From&>> converted;
    std::ranges::transform(items, std::back_inserter(converted), convert);
    return converted;
}

/// A list that is absent gives an empty one.
template <class From, class Convert>
auto ConvertEach(const std::optional<std::vector<From>>& items, Convert convert) {
    return items ? ConvertEach(*items, convert) : ConvertEach(std::vector<From>(), convert);
}

TvGameAward ToGameAward(const Balances& entry);
TvGameFetchData ToFetchData(const Adv& adv);
TvGameSettleData ToSettleData(const Adv& adv);
TvCustomSettleData ToCustomSettleData(const Adv& adv);

}  // namespace Torvane::SDK

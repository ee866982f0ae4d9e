#pragma once

#include <cmath>
#include <iterator>

#include "platform/base/Random.h"

namespace simulation {

class Dice : public platform::Random {
public:
    using Random::Random;

    bool Chance(double share) { return Unit() < share; }
    /// As likely in each order of magnitude as in any other.
    double Spread(double least, double most) { return least * std::pow(most / least, Unit()); }

    template <class List>
    const auto& OneOf(const List& list) {
        return list[Below(0, static_cast<int>(std::size(list)))];
    }

    /// Of entries that have a `weight`.
    template <class List>
    const auto& Weighted(const List& list) {
        int total = 0;
        for (const auto& entry : list) total += entry.weight;
        int drawn = Below(0, total);
        auto entry = std::begin(list);
        while ((drawn -= entry->weight) >= 0) ++entry;
        return *entry;
    }
};

}  // namespace simulation

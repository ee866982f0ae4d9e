#pragma once

#include <span>

#include "platform/base/Random.h"

namespace sandbox {

/// The server's draws.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_random(seed) {}

    /// Both ends included.
    int Between(int low, int high) { return m_random.Below(low, high + 1); }
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    /// An index, each as likely as its weight. At least one weight is above 0.
    std::size_t Weighted(std::span<const int> weights);

private:
    platform::Random m_random;
};

}  // namespace sandbox

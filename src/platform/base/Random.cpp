/*
 * Steps a 64-bit state and scrambles it into each draw. Unit, Between and Below take one Next
 * apiece, except that Below uses none when its range is empty.
 */
#include "platform/base/Random.h"

namespace platform {

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t z = m_state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

double Random::Unit() {
    // 53 bits fit a double exactly, so rounding cannot reach 1.
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

int Random::Below(int min, int limit) {
    if (limit <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{limit} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Between(float min, float max) {
    return min + (max - min) * static_cast<float>(Unit());
}

}  // namespace platform

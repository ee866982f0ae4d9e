#pragma once

#include <cstdint>

namespace platform {

/// A small generator that gives the same draws for the same seed on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next();
    /// From 0 up to, but without, 1.
    double Unit();
    /// From `min` up to, but without, `limit`; `min` when there is nothing between them.
    int Below(int min, int limit);
    float Between(float min, float max);

private:
    std::uint64_t m_state;
};

}  // namespace platform

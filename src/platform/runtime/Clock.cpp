/*
 * Moves the game's clocks on by one frame at a time and supplies the wall clocks, real and
 * virtual.
 */
#include "platform/runtime/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace platform {
namespace {

/// After a stall the game moves on by no more than this, so that nothing jumps across the screen.
constexpr double kLongestFrame = 0.25;

}  // namespace

std::int64_t SystemWallClock::UtcMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemWallClock::ZoneMilliseconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is in seconds east of UTC with summer time included: two hours ahead gives
    // 7200000.
    return local.tm_gmtoff * 1000;
}

VirtualWallClock::VirtualWallClock(std::int64_t utcMilliseconds, std::int64_t zoneMilliseconds)
    : m_start(utcMilliseconds), m_zone(zoneMilliseconds) {}

std::int64_t VirtualWallClock::UtcMilliseconds() const {
    // Rounds the sum and not each step: sixty steps of 1/60 make 1000, where steps rounded to 17
    // would make 1020.
    return m_start + std::llround(m_elapsed * 1000);
}

void Clock::Advance(double seconds, bool paused) {
    // The cap comes before the scale: a stall of 2 seconds at scale 0.5 moves game time by 0.125,
    // while real time takes the full 2.
    const double scaled = paused ? 0 : std::min(seconds, kLongestFrame) * m_scale;
    m_time += scaled;
    m_realTime += seconds;
    m_delta = static_cast<float>(scaled);
    m_realDelta = static_cast<float>(seconds);
    ++m_frame;
}

}  // namespace platform

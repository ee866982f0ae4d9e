#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace platform {

/// Times this close together, in seconds, count as equal: 0.3f is not quite 18 frames of 1/60.
inline constexpr double kTimeTolerance = 1e-5;

enum class TimeBase {
    Scaled,  ///< game time: follows the time scale and stands still while the app is paused
    Real,    ///< runs on whatever the game does
};

/// The device's date and time.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::int64_t UtcMilliseconds() const = 0;
    /// What the time zone adds to UTC.
    virtual std::int64_t ZoneMilliseconds() const = 0;
};

class SystemWallClock final : public WallClock {
public:
    std::int64_t UtcMilliseconds() const override;
    std::int64_t ZoneMilliseconds() const override;
};

/// A wall clock that moves only when it is told to.
class VirtualWallClock final : public WallClock {
public:
    explicit VirtualWallClock(std::int64_t utcMilliseconds, std::int64_t zoneMilliseconds = 0);

    void Advance(double seconds) { m_elapsed += seconds; }
    std::int64_t UtcMilliseconds() const override;
    std::int64_t ZoneMilliseconds() const override { return m_zone; }

private:
    std::int64_t m_start;
    std::int64_t m_zone;
    std::atomic<double> m_elapsed = 0;  // a server thread may read the clock
};

/// The clocks of a run. Times are seconds since it began; within a frame they stand still.
class Clock {
public:
    explicit Clock(std::shared_ptr<const WallClock> wall) : m_wall(std::move(wall)) {}

    double Now(TimeBase base) const { return base == TimeBase::Scaled ? m_time : m_realTime; }
    double Time() const { return m_time; }
    double RealTime() const { return m_realTime; }
    float DeltaTime() const { return m_delta; }
    float RealDeltaTime() const { return m_realDelta; }
    std::int64_t Frame() const { return m_frame; }

    float TimeScale() const { return m_scale; }
    void SetTimeScale(float scale) { m_scale = scale; }

    /// Milliseconds since 1970.
    std::int64_t UtcMilliseconds() const { return m_wall->UtcMilliseconds(); }
    std::int64_t LocalMilliseconds() const { return m_wall->UtcMilliseconds() + m_wall->ZoneMilliseconds(); }

private:
    friend class Runtime;
    void Advance(double seconds, bool paused);

    std::shared_ptr<const WallClock> m_wall;
    double m_time = 0;
    double m_realTime = 0;
    float m_delta = 0;
    float m_realDelta = 0;
    float m_scale = 1;
    std::int64_t m_frame = 0;
};

}  // namespace platform

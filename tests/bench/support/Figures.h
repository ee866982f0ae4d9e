#pragma once

#include <benchmark/benchmark.h>

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

/// What a benchmark found, a line for each figure. They become its label, which is all that the report prints of it.
class Figures {
public:
    explicit Figures(benchmark::State& state) : m_state(state) {}

    void Show(std::string_view what, double value, std::string_view unit);
    void AtMost(std::string_view what, double value, std::string_view unit, double budget);
    void AtLeast(std::string_view what, double value, std::string_view unit, double budget);

private:
    void Add(std::string_view what, double value, std::string_view unit, std::string_view verdict);

    benchmark::State& m_state;
    std::string m_lines;
};

/// Counts processor time, which other programs on the machine hardly change: by default that of the calling thread.
class CpuTimer {
public:
    explicit CpuTimer(clockid_t clock = CLOCK_THREAD_CPUTIME_ID) : m_clock(clock), m_start(Now()) {}

    double Milliseconds() const { return Now() - m_start; }

private:
    double Now() const;

    clockid_t m_clock;
    double m_start;
};

/// The value that `share` of them do not exceed: 0.5 gives the median and 1 the largest.
double Quantile(std::vector<double> values, double share);

}  // namespace bench

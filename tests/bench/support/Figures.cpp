/*
 * Turns measurements into aligned lines of a benchmark's label, with a verdict where there is a
 * budget. A missed budget only changes the text here.
 */
#include "bench/support/Figures.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace bench {
namespace {

std::string Verdict(std::string_view bound, double budget, bool met) {
    return fmt::format("{:<14}{}", fmt::format("{} {}", bound, budget), met ? "ok" : "MISSED");
}

int DecimalsFor(double value) {
    const double size = std::abs(value);
    if (size >= 100 || size == std::floor(size)) return 0;
    return size >= 10 ? 1 : size >= 1 ? 2 : 3;
}

}  // namespace

void Figures::Show(std::string_view what, double value, std::string_view unit) {
    Add(what, value, unit, "");
}

void Figures::AtMost(std::string_view what, double value, std::string_view unit, double budget) {
    Add(what, value, unit, Verdict("at most", budget, value <= budget));
}

void Figures::AtLeast(std::string_view what, double value, std::string_view unit, double budget) {
    Add(what, value, unit, Verdict("at least", budget, value >= budget));
}

void Figures::Add(std::string_view what, double value, std::string_view unit, std::string_view verdict) {
    m_lines += fmt::format("  {:<58}{:>9.{}f} {:<7}{}\n", what, value, DecimalsFor(value), unit, verdict);
    // A new label replaces the old one, so all lines so far are set again.
    m_state.SetLabel(m_lines);
}

double CpuTimer::Now() const {
    timespec time{};
    clock_gettime(m_clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // Takes the nearest rank without interpolating: of four values, 0.5 gives index 1.5, rounded
    // up to 2, the third smallest.
    return values.at(std::lround(share * static_cast<double>(values.size() - 1)));
}

}  // namespace bench

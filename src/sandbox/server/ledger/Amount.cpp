/*
 * Converts amounts from numbers and to text, and scales them, always ending on whole millionths.
 */
#include "sandbox/server/ledger/Amount.h"

#include <fmt/core.h>

#include <cmath>

namespace sandbox {

std::optional<Amount> Amount::FromNumber(double value) {
    // Checked before rounding, because llround has no defined result for values outside its range.
    if (!std::isfinite(value) || std::abs(value) > kLargestAmount.ToNumber()) return std::nullopt;
    return Amount(std::llround(value * kUnit));
}

std::string Amount::ToText() const {
    const std::int64_t size = std::abs(m_millionths);
    std::string text = fmt::format("{}{}.{:06}", m_millionths < 0 ? "-" : "", size / kUnit, size % kUnit);
    // 350000 millionths give "0.350000", then "0.35". For 1200 the zeros stop at the point, which
    // goes next.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

Amount Amount::Scaled(double factor, Amount step) const {
    // 0.35 times 1.5 in steps of a cent is 52.5 steps; halves round away from zero, giving 0.53.
    const double steps = static_cast<double>(m_millionths) * factor / static_cast<double>(step.m_millionths);
    return Amount(std::llround(steps) * step.m_millionths);
}

}  // namespace sandbox

#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace sandbox {

/// An exact decimal amount of coins or cash with six places, so that sums never drift.
class Amount {
public:
    constexpr Amount() = default;

    static constexpr Amount Millionths(std::int64_t count) { return Amount(count); }
    static constexpr Amount Cents(std::int64_t count) { return Amount(count * (kUnit / 100)); }
    static constexpr Amount Whole(std::int64_t count) { return Amount(count * kUnit); }

    /// The nearest amount; none for a number that is not finite or lies beyond what an account can hold.
    static std::optional<Amount> FromNumber(double value);

    constexpr std::int64_t InMillionths() const { return m_millionths; }
    constexpr double ToNumber() const { return static_cast<double>(m_millionths) / kUnit; }

    /// Decimal text without exponent or trailing zeros: "0.35", "1200".
    std::string ToText() const;

    /// This amount times `factor`, to the nearest multiple of `step`.
    Amount Scaled(double factor, Amount step) const;

    constexpr Amount operator+(Amount other) const { return Amount(m_millionths + other.m_millionths); }
    constexpr Amount operator-(Amount other) const { return Amount(m_millionths - other.m_millionths); }
    constexpr Amount operator-() const { return Amount(-m_millionths); }
    // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the 0 that a defaulted ordering compares with for null.
    constexpr auto operator<=>(const Amount&) const = default;

private:
    static constexpr std::int64_t kUnit = 1'000'000;

    constexpr explicit Amount(std::int64_t millionths) : m_millionths(millionths) {}

    std::int64_t m_millionths = 0;
};

/// The most an account holds of one currency; the sum of two such amounts still fits.
inline constexpr Amount kLargestAmount = Amount::Whole(1'000'000'000'000);

}  // namespace sandbox

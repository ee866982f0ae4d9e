#pragma once

#include <string>
#include <string_view>

/// Keeps the access token and the payout account out of everything that is logged or tracked.
namespace Torvane::SDK::Secrets {

inline constexpr std::string_view kPayoutAccountField = "shoukuanzhanghao";

/// From now on `Hide` finds this value wherever it stands, also in a server's free text.
void Remember(const std::string& secret);

/// The text without the secrets in it. It need not be well-formed, whole or even deciphered.
std::string Hide(std::string_view text);

}  // namespace Torvane::SDK::Secrets

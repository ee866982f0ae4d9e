#pragma once

#include "sandbox/server/ledger/Account.h"

namespace sandbox {

/// What the first tier of the multi-day gift's and of the novice program's list pays.
inline constexpr Amount kMultiDayGiftPayout = Amount::Whole(5);
inline constexpr Amount kNovicePayout = Amount::Whole(1);

/// Seconds for which a withdrawal is listed as under review before it is listed as paid.
inline constexpr std::int64_t kReviewSeconds = 10 * 60;

/// Lets the player withdraw one gift card of that value.
void GrantGiftCard(Account& account, Amount value);

}  // namespace sandbox

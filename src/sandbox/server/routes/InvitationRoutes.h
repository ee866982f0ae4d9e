#pragma once

#include <cstdint>

namespace sandbox {

class Account;

inline constexpr int kFriendsPerReward = 3;

/// A sandbox player has nobody to invite, so three invented friends join and play by the clock, from the first look at
/// the invitation on. This many seconds later all of them are done.
inline constexpr std::int64_t kInventedFriendsSeconds = 9 * 60;

/// The friends, invented or real, who have finished all their tasks.
int CompletedFriends(const Account& account);

}  // namespace sandbox

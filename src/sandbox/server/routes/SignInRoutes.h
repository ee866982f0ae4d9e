#pragma once

namespace sandbox {

class Account;

/// The days on which the player has signed in.
int ActiveDays(const Account& account);

}  // namespace sandbox

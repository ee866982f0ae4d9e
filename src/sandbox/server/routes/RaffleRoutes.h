#pragma once

#include "sandbox/server/ledger/Account.h"

namespace sandbox {

struct RaffleTicket {
    int raffleId = 0;
    std::string title;
    /// A name for `Call::PictureAddress`.
    std::string picture;
    Amount cost;
    std::string round;
    std::string number;
    /// Kept from the player until `drawAt`, in Unix seconds.
    std::string luckyNumber;
    std::int64_t drawAt = 0;
};

/// Adds a bet to the player's raffle history.
void RecordTicket(Account& account, const RaffleTicket& ticket);

}  // namespace sandbox

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/server/GameRecords.h"
#include "frame/util/SDKMiniJson.h"

namespace Torvane::SDK {

/// One raffle, in the round that is running.
struct RaffleBetItemData {
    int id = 0;
    std::string title;
    /// A picture's address.
    std::string icon;
    float cost = 0;
    /// The length of a round, in hours.
    float inteval = 0;
    std::string round;
    /// Scales the simulated number of participants.
    int npc = 0;
    /// The seconds that were left when the reply was made.
    int ttl = 0;
    /// The player's ticket; empty without one.
    std::string no;
    LUMO_FIELDS(id, title, icon, cost, inteval, round, npc, ttl, no)
};

struct RaffleBetData {
    static constexpr char kKey[] = "raffle";

    std::vector<RaffleBetItemData> raffles;
    LUMO_FIELDS(raffles)
};

/// One ticket of the history.
struct RecordData {
    std::string id;
    std::string title;
    std::string icon;
    std::string cost;
    std::string round;
    std::string participated;
    std::string no;
    std::string luckyNo;
    LUMO_FIELDS(id, title, icon, cost, round, participated, no, luckyNo)
};

struct RaffleRecordRes : MsgAckRoot {
    std::optional<std::vector<RecordData>> data;
    LUMO_DERIVED_FIELDS(MsgAckRoot, data)
};

/// One prize of the ring.
struct RaffleSpinItemData {
    std::string id;
    std::string type;
    int amount = 0;
    std::string title;
    /// A picture's address.
    std::string icon;
    LUMO_FIELDS(id, type, amount, title, icon)

    std::string AmountText() const { return "x" + std::to_string(amount); }
};

struct RaffleSpinData {
    static constexpr char kKey[] = "spin";

    float cost = 0;
    /// One for each cell of the ring.
    std::vector<RaffleSpinItemData> spins;
    /// The server's pick, in the reply to a spin.
    std::optional<RaffleSpinItemData> spin;
    LUMO_FIELDS(cost, spins, spin)
};

/// A block's `RaffleBetData` or `RaffleSpinData`; absent when it is missing or unreadable.
template <class Payload>
std::optional<Payload> PayloadOf(const Adv& block) {
    return SDKMiniJson::Deserialize<Payload>(block.extensions[Payload::kKey].Text());
}

}  // namespace Torvane::SDK

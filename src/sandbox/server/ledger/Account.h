#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/server/ledger/Reward.h"

namespace sandbox {

class Database;

inline constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

/// The `tixianleixing` of the wire.
enum class WithdrawalKind { Ordinary = 0, MultiDayGift = 2, Invitation = 3, GiftCard = 4, Novice = 5 };

/// A payout that was applied for. No money moves, so the payee's account is not kept.
struct Withdrawal {
    std::int64_t id = 0;
    WithdrawalKind kind = WithdrawalKind::Ordinary;
    /// The balance that it is listed under and, for an ordinary one, was charged to.
    Currency source = Currency::Cash;
    std::string method;
    /// In the account's cash currency, whatever the player's screen showed.
    Amount payout;
    std::int64_t appliedAt = 0;
};

/// One player's rows of the ledger, as of one moment. Valid within the transaction that it was opened in.
class Account {
public:
    Account(Database& database, std::int64_t id, std::int64_t now) : m_database(&database), m_id(id), m_now(now) {}

    std::int64_t Id() const { return m_id; }
    std::string UserKey() const;
    std::string InviteCode() const;

    /// Unix seconds.
    std::int64_t Now() const { return m_now; }
    std::int64_t RegisteredAt() const;
    /// Days since the epoch; the server's day turns at midnight UTC.
    std::int64_t Today() const { return m_now / kSecondsPerDay; }

    Amount Balance(Currency currency) const;
    void SetBalance(Currency currency, Amount amount);
    /// Refuses the request when the balance would fall below zero or outgrow the ledger.
    void Credit(const Reward& reward);
    void Debit(const Reward& price);

    /// A small store for games and routes. Start a key with the game's code: "slot.plays". Absent reads as empty or 0.
    std::string Text(std::string_view key) const;
    void SetText(std::string_view key, std::string_view text);
    std::int64_t Number(std::string_view key) const;
    void SetNumber(std::string_view key, std::int64_t number);
    /// Adds one and returns the new count.
    std::int64_t Count(std::string_view key);
    void Forget(std::string_view key);

    /// Counters that start each day at 0.
    int CountedToday(std::string_view key) const;
    int CountToday(std::string_view key);

    /// Newest first.
    std::vector<Withdrawal> Withdrawals() const;
    int WithdrawalCount(WithdrawalKind kind) const;
    void AddWithdrawal(WithdrawalKind kind, Currency source, std::string_view method, Amount payout);

    /// Keeps the first code that is given.
    void SetInviter(std::string_view inviteCode);
    std::vector<Account> Invitees() const;

private:
    Database* m_database;
    std::int64_t m_id;
    std::int64_t m_now;
};

}  // namespace sandbox

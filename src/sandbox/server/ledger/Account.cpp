/*
 * Reads and writes one player's balances, stored values, daily counters, withdrawals and
 * invitations as SQL on the shared Database. Nothing is cached in the object, so two Accounts with
 * the same id see each other's changes at once. A row that does not exist reads as zero or empty
 * text, which is why no starting rows have to be created.
 */
#include "sandbox/server/ledger/Account.h"

#include <fmt/core.h>

#include <algorithm>

#include "sandbox/server/Refusal.h"
#include "sandbox/server/ledger/Database.h"

namespace sandbox {
namespace {

constexpr std::int64_t kFirstUserKey = 100'000;

Database::Cell FirstCell(std::vector<Database::Row> rows) {
    return rows.empty() ? Database::Cell{} : std::move(rows[0][0]);
}

}  // namespace

std::string Account::UserKey() const {
    // Account 7 gets "100007".
    return std::to_string(kFirstUserKey + m_id);
}

std::string Account::InviteCode() const {
    // Pads to at least four digits: account 7 gives "LUMO0007", account 12345 "LUMO12345".
    // Invitees() compares stored inviter texts with this one, so a change of format would cut
    // existing invitees off.
    return fmt::format("LUMO{:04}", m_id);
}

std::int64_t Account::RegisteredAt() const {
    return FirstCell(m_database->Run("SELECT registered_at FROM accounts WHERE id = ?", {m_id})).integer;
}

Amount Account::Balance(Currency currency) const {
    const char* query = "SELECT millionths FROM balances WHERE account = ? AND currency = ?";
    return Amount::Millionths(FirstCell(m_database->Run(query, {m_id, WireName(currency)})).integer);
}

void Account::SetBalance(Currency currency, Amount amount) {
    // Both checks come before the write, so a refusal leaves the old balance. Exactly zero and
    // exactly kLargestAmount are accepted.
    if (amount < Amount()) throw Refusal(ErrorCode::InsufficientBalance, "the balance does not cover this");
    if (amount > kLargestAmount) throw Refusal(ErrorCode::LimitReached, "the account cannot hold this much");
    m_database->Run("REPLACE INTO balances VALUES (?, ?, ?)", {m_id, WireName(currency), amount.InMillionths()});
}

void Account::Credit(const Reward& reward) {
    SetBalance(reward.currency, Balance(reward.currency) + reward.amount);
}

void Account::Debit(const Reward& price) {
    // A debit is a negative credit and so passes the same checks: 50 cents from a balance of 30
    // would leave -20 and is refused.
    Credit({price.currency, -price.amount});
}

std::string Account::Text(std::string_view key) const {
    // Text and numbers share one untyped column. A value stored by SetNumber reads as empty text
    // here, and one stored by SetText reads as 0 in Number().
    return FirstCell(m_database->Run("SELECT value FROM state WHERE account = ? AND key = ?", {m_id, key})).text;
}

void Account::SetText(std::string_view key, std::string_view text) {
    m_database->Run("REPLACE INTO state VALUES (?, ?, ?)", {m_id, key, text});
}

std::int64_t Account::Number(std::string_view key) const {
    return FirstCell(m_database->Run("SELECT value FROM state WHERE account = ? AND key = ?", {m_id, key})).integer;
}

void Account::SetNumber(std::string_view key, std::int64_t number) {
    m_database->Run("REPLACE INTO state VALUES (?, ?, ?)", {m_id, key, number});
}

std::int64_t Account::Count(std::string_view key) {
    const std::int64_t count = Number(key) + 1;
    SetNumber(key, count);
    return count;
}

void Account::Forget(std::string_view key) {
    m_database->Run("DELETE FROM state WHERE account = ? AND key = ?", {m_id, key});
}

int Account::CountedToday(std::string_view key) const {
    // Yesterday's row does not match the day and so counts as 0; no reset is needed at midnight.
    const char* query = "SELECT count FROM daily WHERE account = ? AND key = ? AND day = ?";
    return static_cast<int>(FirstCell(m_database->Run(query, {m_id, key, Today()})).integer);
}

int Account::CountToday(std::string_view key) {
    const int count = CountedToday(key) + 1;
    // The table's key is account and key without the day, so the new count overwrites the one of
    // an earlier day. A counter left at 7 yesterday becomes 1 today, and old days do not pile up.
    m_database->Run("REPLACE INTO daily VALUES (?, ?, ?, ?)", {m_id, key, Today(), std::int64_t{count}});
    return count;
}

std::vector<Withdrawal> Account::Withdrawals() const {
    const char* query =
        "SELECT id, kind, source, method, millionths, applied_at FROM withdrawals WHERE account = ? ORDER BY id DESC";
    std::vector<Withdrawal> withdrawals;
    for (const Database::Row& row : m_database->Run(query, {m_id})) {
        withdrawals.push_back({.id = row[0].integer,
                               .kind = static_cast<WithdrawalKind>(row[1].integer),
                               .source = static_cast<Currency>(row[2].integer),
                               .method = row[3].text,
                               .payout = Amount::Millionths(row[4].integer),
                               .appliedAt = row[5].integer});
    }
    return withdrawals;
}

int Account::WithdrawalCount(WithdrawalKind kind) const {
    return static_cast<int>(std::ranges::count(Withdrawals(), kind, &Withdrawal::kind));
}

void Account::AddWithdrawal(WithdrawalKind kind, Currency source, std::string_view method, Amount payout) {
    // Only records the withdrawal; the balance is not touched here. The NULL lets SQLite assign
    // the id, and the other values follow the column order of the schema. Kind and source are
    // stored as enum numbers, so renumbering either enum would change the meaning of old rows.
    m_database->Run("INSERT INTO withdrawals VALUES (NULL, ?, ?, ?, ?, ?, ?)",
                    {m_id, static_cast<std::int64_t>(kind), static_cast<std::int64_t>(source), method,
                     payout.InMillionths(), m_now});
}

void Account::SetInviter(std::string_view inviteCode) {
    // Once an inviter is set the condition matches no row, and a later call does nothing without
    // reporting it.
    m_database->Run("UPDATE accounts SET inviter = ? WHERE id = ? AND inviter IS NULL", {inviteCode, m_id});
}

std::vector<Account> Account::Invitees() const {
    std::vector<Account> invitees;
    for (const auto& row : m_database->Run("SELECT id FROM accounts WHERE inviter = ? ORDER BY id", {InviteCode()})) {
        // The invitees get this account's moment, so their daily counters are read for the same
        // day.
        invitees.emplace_back(*m_database, row[0].integer, m_now);
    }
    return invitees;
}

}  // namespace sandbox

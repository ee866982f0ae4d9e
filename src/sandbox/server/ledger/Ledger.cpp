/*
 * Stores accounts, sign-in tokens and kept answers in one SQLite database and hands out Accounts
 * that work on it. Those hold a pointer to the database, so the Ledger must outlive them. Callers
 * wrap a request in Transact(), find the account by token or device, or open it with SignIn(), and
 * the changes are committed together. Opening creates the missing tables and replaces a damaged
 * file by an empty ledger.
 */
#include "sandbox/server/ledger/Ledger.h"

#include <fmt/core.h>

#include "platform/crypto/Crypto.h"
#include "platform/log/Log.h"
#include "platform/storage/Files.h"
#include "sandbox/server/Refusal.h"
#include "sandbox/server/ledger/Database.h"

namespace sandbox {
namespace {

// With a write-ahead log a commit survives a killed process without waiting for the disk.
constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    BEGIN;
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY, device TEXT UNIQUE, registered_at INTEGER NOT NULL, inviter TEXT);
    CREATE TABLE IF NOT EXISTS tokens (id INTEGER PRIMARY KEY, digest TEXT UNIQUE, account INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS balances (
        account INTEGER, currency TEXT, millionths INTEGER NOT NULL, PRIMARY KEY (account, currency)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS state (account INTEGER, key TEXT, value, PRIMARY KEY (account, key)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS daily (
        account INTEGER, key TEXT, day INTEGER, count INTEGER, PRIMARY KEY (account, key)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS withdrawals (
        id INTEGER PRIMARY KEY, account INTEGER NOT NULL, kind INTEGER, source INTEGER, method TEXT,
        millionths INTEGER, applied_at INTEGER);
    CREATE TABLE IF NOT EXISTS answers (
        account INTEGER, request TEXT, sign TEXT, data TEXT, answered_at INTEGER, PRIMARY KEY (account, request))
        WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS answers_by_age ON answers (answered_at);
    COMMIT;
)";

/// A sign-in that was sent again, or a second client with the same identity, must not end the other's token.
constexpr std::int64_t kTokensPerAccount = 8;

std::unique_ptr<Database> Open(const std::string& file) {
    auto database = std::make_unique<Database>(file);
    // SQLite reads the file only when a statement needs it, so damage often shows here and not in
    // the constructor. The throw closes the connection before the file is renamed.
    database->RunScript(kSchema);
    return database;
}

void SetAside(const std::string& file) {
    std::string aside;
    // The empty name forces the first round. If ".damaged1" exists the next round tries
    // ".damaged2", so an earlier copy is not overwritten.
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged{}", file, number);
    }
    std::filesystem::rename(file, aside);
    platform::Log::Warning("The sandbox's ledger cannot be read; it is kept as " + aside);
}

std::unique_ptr<Database> OpenIn(const std::filesystem::path& folder) {
    if (folder.empty()) return Open(":memory:");
    platform::MakePrivateFolder(folder);
    const std::string file = std::filesystem::absolute(folder / "ledger.sqlite");
    try {
        return Open(file);
    } catch (const DatabaseError& error) {
        // A full disk or a lock says nothing against the file, and setting it aside then would
        // lose sight of good balances.
        if (!error.damaged) throw;
    }
    SetAside(file);
    return Open(file);
}

}  // namespace

Ledger::Ledger(const std::filesystem::path& folder) : m_database(OpenIn(folder)) {}

// Defined here because the header only declares Database, and unique_ptr needs the whole type to
// delete it.
Ledger::~Ledger() = default;

void Ledger::Transact(const std::function<void()>& work) {
    // Takes the write lock at once, so a busy database fails before `work` has run. SQLite does
    // not nest transactions: a Transact() inside `work` would throw.
    m_database->Run("BEGIN IMMEDIATE");
    try {
        work();
        m_database->Run("COMMIT");
    } catch (...) {
        // A failed COMMIT lands here too. If SQLite has already rolled back, another ROLLBACK
        // would fail and hide the first error.
        if (m_database->InTransaction()) m_database->Run("ROLLBACK");
        throw;
    }
}

Account Ledger::SignIn(std::string_view device, std::string_view token, std::int64_t now) {
    // Gives the account that Latest() made in advance to the first new device. A device that
    // already has an account would break the unique column, so the update is ignored.
    m_database->Run("UPDATE OR IGNORE accounts SET device = ? WHERE device IS NULL", {device});
    // Ignored for a known device, which keeps its first registration time. Either way the next
    // query finds a row.
    m_database->Run("INSERT OR IGNORE INTO accounts (device, registered_at) VALUES (?, ?)", {device, now});
    const std::int64_t id = m_database->Run("SELECT id FROM accounts WHERE device = ?", {device}).at(0)[0].integer;

    // Only the digest is stored, and it is unique: signing in with a token that is still stored
    // throws.
    m_database->Run("INSERT INTO tokens (digest, account) VALUES (?, ?)", {platform::Md5Hex(token), id});
    // Skips the account's eight newest tokens and deletes the rest, so a ninth sign-in ends the
    // oldest. SQLite accepts OFFSET only after a LIMIT, and -1 means no limit.
    m_database->Run(
        "DELETE FROM tokens WHERE id IN (SELECT id FROM tokens WHERE account = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {id, kTokensPerAccount});
    return {*m_database, id, now};
}

std::optional<Account> Ledger::FindByToken(std::string_view token, std::int64_t now) {
    const auto rows = m_database->Run("SELECT account FROM tokens WHERE digest = ?", {platform::Md5Hex(token)});
    if (rows.empty()) return std::nullopt;
    return Account(*m_database, rows[0][0].integer, now);
}

std::optional<std::string> Ledger::KeptAnswer(const AnswerKey& key, std::int64_t now) {
    // An answer kept at 1000 is found until 87399; at 87400 the limit is 1000 itself and it no
    // longer counts. KeepAnswer() deletes by the same limit.
    const auto rows =
        m_database->Run("SELECT sign, data FROM answers WHERE account = ? AND request = ? AND answered_at > ?",
                        {key.account, key.request, now - kAnswersKeptSeconds});
    if (rows.empty()) return std::nullopt;
    if (rows[0][0].text != key.sign) throw Refusal(ErrorCode::BadRequest, "this rid was given to another request");
    return rows[0][1].text;
}

void Ledger::KeepAnswer(const AnswerKey& key, std::string_view data, std::int64_t now) {
    // Clears expired answers of all accounts, so the table shrinks without a separate task.
    m_database->Run("DELETE FROM answers WHERE answered_at <= ?", {now - kAnswersKeptSeconds});
    m_database->Run("INSERT OR REPLACE INTO answers (account, request, sign, data, answered_at) VALUES (?, ?, ?, ?, ?)",
                    {key.account, key.request, key.sign, data, now});
}

std::optional<Account> Ledger::FindByDevice(std::string_view device, std::int64_t now) {
    // Unlike SignIn(), this opens no account for an unknown device.
    const auto rows = m_database->Run("SELECT id FROM accounts WHERE device = ?", {device});
    if (rows.empty()) return std::nullopt;
    return Account(*m_database, rows[0][0].integer, now);
}

Account Ledger::Latest(std::int64_t now) {
    const auto rows = m_database->Run("SELECT account FROM tokens ORDER BY id DESC LIMIT 1");
    if (!rows.empty()) return {*m_database, rows[0][0].integer, now};
    // The row has no device yet, so the first SignIn() of a new device takes it over with
    // everything stored under id 1. Repeated calls leave it as it is.
    m_database->Run("INSERT OR IGNORE INTO accounts (id, registered_at) VALUES (1, ?)", {now});
    return {*m_database, 1, now};
}

}  // namespace sandbox

/*
 * Runs SQL on one SQLite connection and turns every failing result code that it checks into a
 * DatabaseError. Run() takes a statement from the cache, binds the parameters by their type,
 * collects the rows and resets the statement for its next use. Check() also decides whether an
 * error means a damaged file, which the ledger relies on when it opens one.
 */
#include "sandbox/server/ledger/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <system_error>

#include "platform/storage/Files.h"

namespace sandbox {
namespace {

// How long SQLite keeps retrying a lock that another connection holds before the call fails as
// busy.
constexpr int kBusyTimeoutMilliseconds = 2000;
constexpr const char* kInMemory = ":memory:";
/// The library gives its log and its shared memory the mode of the database file, whenever it makes them.
constexpr const char* kCompanions[] = {"", "-wal", "-shm", "-journal"};

/// The ledger holds the device identities that are the only sign-in credential.
void KeepPrivate(const std::string& file) {
    if (file == kInMemory) return;
    for (const char* suffix : kCompanions) {
        // The empty suffix stands for the database file itself, which is handled even when it does
        // not exist yet; the companions only when they are already there.
        if (suffix[0] == '\0' || std::filesystem::exists(file + suffix)) platform::MakePrivateFile(file + suffix);
    }
}

int Bind(sqlite3_stmt* statement, int index, std::int64_t value) {
    return sqlite3_bind_int64(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer, which an empty view may hold, would bind NULL.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

// Fills only one half of each cell: text columns set the text, and all others the integer, with
// NULL read as 0.
Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        Database::Cell& cell = row.emplace_back();
        if (sqlite3_column_type(statement, column) != SQLITE_TEXT) {
            cell.integer = sqlite3_column_int64(statement, column);
            continue;
        }
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        cell.text.assign(text, sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

void Database::Release::operator()(sqlite3* connection) const {
    // SQLite refuses to close a connection that still has statements. m_statements is declared
    // after m_connection and so is destroyed first; keep that order.
    sqlite3_close(connection);
}

void Database::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& file) {
    KeepPrivate(file);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. Owning it before the check
    // gets it closed, and lets Check() read its message.
    m_connection.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds);
}

void Database::RunScript(const char* statements) {
    Check(sqlite3_exec(m_connection.get(), statements, nullptr, nullptr, nullptr));
}

std::vector<Database::Row> Database::Run(const char* statement, Parameters parameters) {
    sqlite3_stmt* prepared = Prepared(statement);
    int index = 0;
    for (const auto& parameter : parameters) {
        // SQLite numbers parameters from 1, hence the increment before the bind.
        Check(std::visit([&](auto value) { return Bind(prepared, ++index, value); }, parameter));
    }
    std::vector<Row> rows;
    while (sqlite3_step(prepared) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
    // Resetting reports what the last step failed with.
    Check(sqlite3_reset(prepared));
    return rows;
}

bool Database::InTransaction() const {
    // Asks the connection itself, since SQLite ends a transaction on its own after some errors,
    // such as a full disk.
    return sqlite3_get_autocommit(m_connection.get()) == 0;
}

sqlite3_stmt* Database::Prepared(const char* statement) {
    // The key is the pointer, not the text, so a statement must stay unchanged at its address, as
    // a literal does. If preparing fails the entry stays empty and the next call tries again.
    auto& known = m_statements[statement];
    if (!known) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(m_connection.get(), statement, -1, &prepared, nullptr));
        known.reset(prepared);
    }
    return known.get();
}

void Database::Check(int result) const {
    if (result == SQLITE_OK) return;
    // The low byte of an extended code is its primary code: 778, a failed write, gives 10,
    // SQLITE_IOERR.
    const int primary = result & 0xff;
    if (primary == SQLITE_FULL || (primary == SQLITE_IOERR && sqlite3_system_errno(m_connection.get()) == ENOSPC)) {
        throw DatabaseError(
            fmt::format("Cannot write the ledger: {}", std::make_error_code(std::errc::no_space_on_device).message()),
            false);
    }
    throw DatabaseError(fmt::format("ledger: {}", sqlite3_errmsg(m_connection.get())),
                        primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT);
}

}  // namespace sandbox

#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace sandbox {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool damaged) : std::runtime_error(message), damaged(damaged) {}

    /// The file is no database, or a corrupt one.
    bool damaged;
};

/// One SQLite connection. Statements are literals, prepared once; values reach them only as parameters.
class Database {
public:
    using Parameters = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    struct Cell {
        std::int64_t integer = 0;
        std::string text;
    };
    using Row = std::vector<Cell>;

    /// Opens or creates `file`; ":memory:" is a database that is never stored.
    explicit Database(const std::string& file);

    void RunScript(const char* statements);
    std::vector<Row> Run(const char* statement, Parameters parameters = {});
    bool InTransaction() const;

private:
    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepared(const char* statement);
    void Check(int result) const;

    std::unique_ptr<sqlite3, Release> m_connection;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Release>> m_statements;
};

}  // namespace sandbox

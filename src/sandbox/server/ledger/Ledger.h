#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "sandbox/server/ledger/Account.h"

namespace sandbox {

/// The play money of every account. Not thread-safe. Times are Unix seconds.
class Ledger {
public:
    /// Lives in `folder`, or in memory when that is empty. A damaged file is set aside and a new one begun.
    explicit Ledger(const std::filesystem::path& folder);
    ~Ledger();

    /// Stores all that `work` changes, or nothing when it throws. Accounts are used inside one of these.
    void Transact(const std::function<void()>& work);

    /// The account of `device`, opened at its first sign-in, which `token` stands for from now on.
    Account SignIn(std::string_view device, std::string_view token, std::int64_t now);
    std::optional<Account> FindByToken(std::string_view token, std::int64_t now);

    /// The account that signed in last. Before any did, the one that the first device will be given.
    Account Latest(std::int64_t now);

private:
    std::unique_ptr<Database> m_database;
};

}  // namespace sandbox

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sandbox/server/ledger/Account.h"

namespace sandbox {

/// How long the answers to state-changing requests are kept for their repeats.
inline constexpr std::int64_t kAnswersKeptSeconds = kSecondsPerDay;

/// Names one state-changing request, so that a repeat of it can be answered as it was the first time.
struct AnswerKey {
    /// 0 for a request that needs no sign-in.
    std::int64_t account = 0;
    /// Method, path and "rid".
    std::string request;
    /// The "sign" header: a repeat must carry the same body.
    std::string sign;
};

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
    /// The account that `device` signed in to, if it ever did.
    std::optional<Account> FindByDevice(std::string_view device, std::int64_t now);

    /// The `data` that was answered to `key` within the last day. Refuses a request whose body is not the one that the
    /// kept answer was given to.
    std::optional<std::string> KeptAnswer(const AnswerKey& key, std::int64_t now);
    /// Keeps `data` as the answer to `key` for a day. Inside the transaction of the request's own changes.
    void KeepAnswer(const AnswerKey& key, std::string_view data, std::int64_t now);

    /// The account that signed in last. Before any did, the one that the first device will be given.
    Account Latest(std::int64_t now);

private:
    std::unique_ptr<Database> m_database;
};

}  // namespace sandbox

#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/runtime/Clock.h"
#include "sandbox/server/Call.h"
#include "sandbox/server/Credentials.h"
#include "sandbox/server/Http.h"

namespace sandbox {

/// The play-money game server without a socket: a request in, an answer out. Any thread may call it.
class GameServer {
public:
    struct Options {
        /// Holds the ledger and the credentials. When empty, both last only as long as the server.
        std::filesystem::path folder;
        /// The baked content's pictures/Sandbox.
        std::filesystem::path pictureFolder;
        /// The system's when null.
        std::shared_ptr<const platform::WallClock> clock;
        std::uint64_t seed = 1;
        /// Begins the picture addresses. Its host must not end in a public suffix, which would change the cipher's key.
        std::string address = "https://sandbox.test";
        /// Those of the client's currency entries: English and Indonesian.
        std::vector<double> exchangeRates = {1, 15000};
        /// How many of the latest requests `Requests` can tell of. They hold payout accounts, so players get 0.
        std::size_t requestsKept = 2000;
    };

    /// Throws when the folder cannot be used.
    explicit GameServer(Options options);
    ~GameServer();

    /// Never throws: whatever is wrong with a request is told in an error envelope, and changes nothing.
    HttpResponse Handle(const HttpRequest& request);

    const std::string& Address() const { return m_backend.address; }
    const Credentials& GetCredentials() const { return m_credentials; }
    const platform::WallClock& Clock() const { return *m_clock; }
    /// The settings that point a client at this server and mark its money as play money.
    Json ClientSettings() const;

    // For tests and tools. "The player" is the account that signed in last or, before any did, the first that will.

    void WithPlayer(const std::function<void(Account&)>& work);
    double Balance(Currency currency);
    void SetBalance(Currency currency, double amount);
    /// Newest first.
    std::vector<Withdrawal> Withdrawals();

    /// The deciphered bodies (for a GET, the pairs) that reached `path`, refused or not, oldest first.
    std::vector<Json> Requests(std::string_view path) const;
    std::vector<StatRecord> StatRecords() const;

    /// Whether the strategy makes players rewarded users; it does at first.
    void SetRewarded(bool rewarded);
    /// An empty value takes the field out. "force_hide" and "force_display" belong to the biz "entrance".
    void SetStrategyField(std::string biz, std::string key, std::string value);
    /// Replaces one member of a configuration item: `SetConfigValue("RewardConfig.showFreeBubble", false)`.
    void SetConfigValue(std::string_view dottedPath, Json value);
    void SetGame(std::string code, std::shared_ptr<const Game> game);
    void SetExchangeRates(std::vector<double> rates);

private:
    Json Dispatch(const HttpRequest& request);
    std::int64_t Now() const;

    const std::shared_ptr<const platform::WallClock> m_clock;
    const std::filesystem::path m_pictureFolder;
    const Credentials m_credentials;
    const std::size_t m_requestsKept;

    mutable std::mutex m_mutex;
    Backend m_backend;
    std::deque<std::pair<std::string, Json>> m_requests;
};

}  // namespace sandbox

#pragma once

#include <deque>
#include <map>

#include "sandbox/server/transport/Script.h"

namespace sandbox {

class GameServer;

/// Reaches a game server without a socket, whatever the address's host, and lets a test script any answer or failure.
/// Answers come with the next `Poll`; latency and time-outs are those of a `LatentWebClient` around it.
///
/// A pattern is a path ("/ab"), a beginning of paths ("/pictures/*", "*"), or either after a method
/// ("POST /zhanghu/qiafan").
class DirectWebClient final : public platform::WebClient {
public:
    /// `server` must outlive the last `Send` and `Poll`.
    explicit DirectWebClient(GameServer& server) : m_server(server) {}

    Id Send(platform::WebRequest request, Done done) override;
    void Abort(Id id) override { m_transfers.erase(id); }
    void Poll() override;
    bool Reachable() const override { return m_reachable; }
    std::size_t Pending() const override { return m_transfers.size(); }

    /// For the next `times` matching requests. Such scripts take their turns in the order they were given.
    void Next(std::string pattern, Script script, int times = 1);
    /// For the matching requests that no `Next` takes; the latest one wins.
    void Always(std::string pattern, Script script);
    void ClearScripts();
    /// Lets the held outcomes of matching requests go with the next `Poll`.
    void Release(std::string_view pattern = "*");
    /// Without a network every new request is dropped.
    void SetReachable(bool reachable) { m_reachable = reachable; }

    /// The matching ones among the latest requests, as they were sent and whatever became of them, oldest first.
    std::vector<platform::WebRequest> Sent(std::string_view pattern = "*") const;

private:
    struct Rule {
        std::string pattern;
        Script script;
        int timesLeft = 0;
    };
    struct Transfer {
        platform::WebRequest request;
        platform::WebResponse response;
        Done done;
        bool held;
        std::int64_t readyAtMilliseconds;
    };

    Script TakeScript(const platform::WebRequest& request);
    platform::WebResponse Serve(const platform::WebRequest& request);

    GameServer& m_server;
    std::vector<Rule> m_next;
    std::deque<Rule> m_always;
    std::map<Id, Transfer> m_transfers;
    std::deque<platform::WebRequest> m_sent;
    Id m_lastId = 0;
    bool m_reachable = true;
};

}  // namespace sandbox

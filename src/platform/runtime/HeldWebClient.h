#pragma once

#include <deque>
#include <map>

#include "platform/web/WebClient.h"

namespace platform {

/// Stands between a run and the world's web client. Transfers go on while the app is paused, so that none times out
/// with its answer waiting; the answers are held until the game steps again, and are dropped when the run ends.
class HeldWebClient final : public WebClient {
public:
    explicit HeldWebClient(WebClient& world) : m_world(world) {}
    ~HeldWebClient() override;

    Id Send(WebRequest request, Done done) override;
    void Abort(Id id) override;
    /// Delivers, each answer guarded, for as long as the app is not paused.
    void Poll() override;
    bool Reachable() const override { return m_world.Reachable(); }
    std::size_t Pending() const override { return m_transfers.size(); }

private:
    struct Transfer {
        Id worldId = 0;
        Done done;
    };

    WebClient& m_world;
    std::map<Id, Transfer> m_transfers;
    std::deque<std::pair<Id, WebResponse>> m_arrived;
    Id m_lastId = 0;
};

}  // namespace platform

#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/web/WebClient.h"

namespace sandbox {

/// Puts another client on a virtual clock: each answer comes `Latency()` seconds after its request, in order, and a
/// request's time-out is counted on that clock. When the other client is the real network, `Poll` blocks for a
/// transfer that is due and not back yet, so a run does not depend on the machine's speed.
class LatentWebClient final : public platform::WebClient {
public:
    static constexpr double kDefaultLatency = 0.05;

    /// `clock` gives seconds. `inner` may outlive this client and serve another: open transfers are aborted.
    LatentWebClient(std::shared_ptr<platform::WebClient> inner, std::function<double()> clock);
    ~LatentWebClient() override;

    Id Send(platform::WebRequest request, Done done) override;
    void Abort(Id id) override;
    void Poll() override;
    bool Reachable() const override { return m_inner->Reachable(); }
    std::size_t Pending() const override { return m_transfers.size(); }

    double Latency() const { return m_latency; }
    /// For the requests sent from now on.
    void SetLatency(double seconds) { m_latency = seconds; }

private:
    struct Transfer {
        Done done;
        double dueAt;
        double givenUpAt;
        Id innerId = 0;
        std::optional<platform::WebResponse> response;
    };

    std::optional<platform::WebResponse> OutcomeAt(double now, Transfer& transfer);

    std::shared_ptr<platform::WebClient> m_inner;
    std::function<double()> m_clock;
    std::map<Id, Transfer> m_transfers;
    double m_latency = kDefaultLatency;
    Id m_lastId = 0;
};

}  // namespace sandbox

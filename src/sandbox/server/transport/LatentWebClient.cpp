/*
 * Delays another client's answers on a clock supplied by the caller. `Send` passes the request on
 * at once and notes when its answer is due and when it is given up. The inner client's callback
 * only stores the response; `Poll` later decides by the clock whether to deliver it, report a
 * time-out or wait on.
 */
#include "sandbox/server/transport/LatentWebClient.h"

#include <algorithm>
#include <limits>

#include "platform/runtime/Clock.h"
#include "platform/web/CurlWebClient.h"

namespace sandbox {
namespace {

using platform::WebResponse;

constexpr int kWaitMilliseconds = 20;

}  // namespace

LatentWebClient::LatentWebClient(std::shared_ptr<platform::WebClient> inner, std::function<double()> clock)
    : m_inner(std::move(inner)), m_clock(std::move(clock)) {}

LatentWebClient::~LatentWebClient() {
    // The inner client may live on, and its callbacks refer to entries of this map.
    for (const auto& [id, transfer] : m_transfers) m_inner->Abort(transfer.innerId);
}

LatentWebClient::Id LatentWebClient::Send(platform::WebRequest request, Done done) {
    const Id id = ++m_lastId;
    const double now = m_clock();
    // Sent at 10 with a latency of 0.05 and a time-out of 5, a request is due at 10.05 and given
    // up at 15. Without a positive time-out it is never given up.
    const double limit = request.timeoutSeconds > 0 ? request.timeoutSeconds : std::numeric_limits<double>::infinity();
    Transfer& transfer = m_transfers[id] = {std::move(done), now + m_latency, now + limit};
    // The reference stays good because map entries do not move when others come or go, and an
    // entry is removed only together with an abort of the inner transfer.
    transfer.innerId =
        m_inner->Send(std::move(request), [&transfer](const WebResponse& response) { transfer.response = response; });
    return id;
}

void LatentWebClient::Abort(Id id) {
    if (const auto entry = m_transfers.extract(id)) m_inner->Abort(entry.mapped().innerId);
}

void LatentWebClient::Poll() {
    if (m_transfers.empty()) return;
    m_inner->Poll();
    const Id last = m_lastId;
    const double now = m_clock() + platform::kTimeTolerance;
    // A `done` may send and abort, so the place is looked up anew after each.
    for (auto next = m_transfers.begin(); next != m_transfers.end() && next->first <= last;) {
        const Id id = next->first;
        if (const std::optional<WebResponse> outcome = OutcomeAt(now, next->second)) {
            const Done done = std::move(next->second.done);
            Abort(id);
            if (done) done(*outcome);
        }
        next = m_transfers.upper_bound(id);
    }
}

std::optional<WebResponse> LatentWebClient::OutcomeAt(double now, Transfer& transfer) {
    if (now < std::min(transfer.dueAt, transfer.givenUpAt)) return std::nullopt;
    if (auto* network = dynamic_cast<platform::CurlWebClient*>(m_inner.get())) {
        // `now` stands still while this blocks. Polling may also bring responses for other
        // transfers, which are stored until their own time.
        while (!transfer.response) {
            network->WaitForActivity(kWaitMilliseconds);
            network->Poll();
        }
    }
    // With a latency of 3 and a time-out of 2 the answer is discarded even if it is here. If it
    // was due first, it is delivered even when this poll comes after both times.
    if (transfer.response && transfer.dueAt <= transfer.givenUpAt) return std::move(transfer.response);
    if (now >= transfer.givenUpAt) return WebResponse{.error = "Request timeout"};
    return std::nullopt;
}

}  // namespace sandbox

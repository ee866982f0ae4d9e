/*
 * Gives each request an id of its own and parks the world client's answers in a queue, which Poll
 * empties into the callers' callbacks.
 */
#include "platform/runtime/HeldWebClient.h"

#include "platform/runtime/Guard.h"
#include "platform/runtime/Runtime.h"

namespace platform {

HeldWebClient::~HeldWebClient() {
    for (const auto& [id, transfer] : m_transfers) m_world.Abort(transfer.worldId);
}

WebClient::Id HeldWebClient::Send(WebRequest request, Done done) {
    const Id id = ++m_lastId;
    const Id worldId = m_world.Send(std::move(request),
                                    [this, id](const WebResponse& response) { m_arrived.emplace_back(id, response); });
    m_transfers[id] = {worldId, std::move(done)};
    return id;
}

void HeldWebClient::Abort(Id id) {
    if (const auto transfer = m_transfers.extract(id)) m_world.Abort(transfer.mapped().worldId);
}

void HeldWebClient::Poll() {
    Guard([&] { m_world.Poll(); });
    // The pause is checked before each answer, since a callback may itself pause the app; the rest
    // then wait for a later Poll.
    while (!m_arrived.empty() && !Runtime::Current().IsPaused()) {
        const auto arrived = std::move(m_arrived.front());
        m_arrived.pop_front();
        // An answer whose request was aborted after it arrived finds no entry here and is dropped.
        if (const auto transfer = m_transfers.extract(arrived.first)) {
            Guard([&] { Call(transfer.mapped().done, arrived.second); });
        }
    }
}

}  // namespace platform

#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "sandbox/server/Http.h"
#include "sandbox/server/transport/Certificate.h"

namespace sandbox {

/// HTTPS on the loopback interface. Destroying it cuts off open connections and returns at once.
class HttpsListener {
public:
    /// Called on several threads.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    /// A request that has not arrived in full, headers and body, within `arrivalLimit` of its connection's handshake
    /// is cut off, however steadily it trickles in.
    static constexpr std::chrono::milliseconds kArrivalLimit{10'000};
    /// Connections served at once by default; a request still arriving after a moment gives its worker up to one that
    /// waits.
    static constexpr std::size_t kWorkers = 16;
    /// Enough for a server whose one client's requests are answered in moments; each worker keeps a thread and its
    /// heap for as long as the listener lives.
    static constexpr std::size_t kWorkersForOneClient = 4;

    explicit HttpsListener(const Certificate& certificate, std::chrono::milliseconds arrivalLimit = kArrivalLimit,
                           std::size_t workers = kWorkers);
    ~HttpsListener();

    /// Takes `port`, or any free one for 0. False when it is not to be had; another may be tried then.
    bool Bind(int port);
    int Port() const;
    /// "https://127.0.0.1:PORT"
    std::string Address() const;

    /// Starts answering on the bound port.
    void Serve(Handler handler);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace sandbox

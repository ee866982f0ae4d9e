#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// Names and values, in the order they are sent.
using WebHeaders = std::vector<std::pair<std::string, std::string>>;

struct WebRequest {
    std::string method = "GET";
    std::string url;
    WebHeaders headers;
    std::string body;
    /// For the whole transfer; 0 is no limit.
    int timeoutSeconds = 10;
};

struct WebResponse {
    /// 0 when no whole answer came; `error` then says why.
    int status = 0;
    std::string body;
    std::string error;

    bool IsNetworkError() const { return status == 0; }
    bool IsHttpError() const { return status >= 400; }
    bool Failed() const { return IsNetworkError() || IsHttpError(); }
    /// `error`, or "HTTP 503" for an error status without one.
    std::string ErrorText() const { return error.empty() && IsHttpError() ? "HTTP " + std::to_string(status) : error; }
};

/// Transfers that run beside the frame. A client that is destroyed drops its transfers without calling anyone.
class WebClient {
public:
    /// Never 0.
    using Id = std::uint64_t;
    using Done = std::function<void(const WebResponse&)>;

    virtual ~WebClient() = default;

    /// `done` runs exactly once, in a later `Poll`, unless the transfer is aborted. A request that cannot even be
    /// started is answered the same way, with an error.
    virtual Id Send(WebRequest request, Done done) = 0;
    /// Does nothing for a transfer that is over.
    virtual void Abort(Id id) = 0;
    /// Call once a frame. If a `done` throws, the answers after it are delivered by the next call.
    virtual void Poll() = 0;

    /// False when the device has no network at all.
    virtual bool Reachable() const = 0;
    /// The number of transfers whose `done` is still to run.
    virtual std::size_t Pending() const = 0;
};

}  // namespace platform

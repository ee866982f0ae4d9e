#pragma once

#include <map>
#include <memory>

#include "platform/base/SharedLibrary.h"
#include "platform/web/WebClient.h"

namespace platform {

/// The real network. Speaks http and https alone, always verifies certificate and host, and reuses its connections.
/// Only a request without headers of its own follows redirects, so credentials never travel to another host.
class CurlWebClient final : public WebClient {
public:
    static constexpr std::size_t kMaxBodyBytes = 16 << 20;

    /// `caFile` holds the certificates to trust in place of the system's. The library is opened on the thread that
    /// opens libraries, from `LoadAhead` or the first request on; a request sent before it is open starts at the
    /// first `Poll` after, so that no frame waits for it.
    explicit CurlWebClient(std::string caFile = {});
    /// With the library in `libraryFile`. A client whose library cannot be loaded answers every request with a
    /// network error that says so.
    CurlWebClient(std::string caFile, const std::string& libraryFile);
    ~CurlWebClient() override;

    void LoadAhead();

    Id Send(WebRequest request, Done done) override;
    void Abort(Id id) override;
    void Poll() override;
    bool Reachable() const override;
    std::size_t Pending() const override;

    /// Sleeps until a transfer can make progress, or for at most that long. For loops that have no frame to wait for.
    void WaitForActivity(int milliseconds);

    /// The library's calls.
    struct Library;

private:
    class Session;
    class Transfer;

    struct Waiting {
        WebRequest request;
        Done done;
    };

    /// Whether the library has been opened, or has failed to; sets the session up at the first of them.
    bool IsOpen();
    void Open();
    void StartWaiting();
    void Perform();

    std::string m_caFile;
    std::string m_libraryFile;
    std::shared_future<SharedLibrary> m_library;
    std::unique_ptr<const Library> m_calls;
    /// Why there is no session, once the library has failed to load.
    std::string m_failure;
    std::unique_ptr<Session> m_session;
    std::map<Id, std::unique_ptr<Transfer>> m_transfers;
    /// Sent before the library was open, in the order sent.
    std::map<Id, Waiting> m_waiting;
    Id m_lastId = 0;
};

}  // namespace platform

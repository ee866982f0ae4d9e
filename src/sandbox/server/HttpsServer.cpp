/*
 * Puts a GameServer behind an HTTPS listener. The constructor's order matters: the listener needs
 * the certificate, the server needs the address that binding yields, and serving may begin only
 * once the server exists.
 */
#include "sandbox/server/HttpsServer.h"

#include <fmt/core.h>

#include "platform/storage/Files.h"
#include "platform/text/Numbers.h"

namespace sandbox {
namespace {

constexpr int kHighestPort = 65535;

void BindLikeLastTime(HttpsListener& listener, const std::filesystem::path& portFile) {
    // A missing or unreadable number counts as 0 and, like 70000, leads to Bind(0), which takes
    // any free port; that port is then written down for the next run.
    const int last = platform::ParseInt(platform::ReadFile(portFile).value_or("")).value_or(0);
    if (last > 0 && last <= kHighestPort && listener.Bind(last)) return;
    if (!listener.Bind(0)) throw std::runtime_error("cannot listen on the loopback interface");
    platform::ReplaceFile(portFile, std::to_string(listener.Port()));
}

}  // namespace

// The empty future is not valid, so the other constructor loads or makes the certificate itself.
HttpsServer::HttpsServer(GameServer::Options options, int port, std::size_t workers)
    : HttpsServer(std::move(options), port, workers, {}) {}

HttpsServer::HttpsServer(GameServer::Options options, int port, std::size_t workers,
                         std::shared_future<Certificate> certificate)
    : m_certificate(certificate.valid() ? certificate.get() : Certificate::LoadOrMake(options.folder)),
      m_listener(m_certificate, HttpsListener::kArrivalLimit, workers) {
    if (port == 0) {
        BindLikeLastTime(m_listener, options.folder / "port");
    } else if (!m_listener.Bind(port)) {
        throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    }
    options.address = m_listener.Address();
    m_server.emplace(std::move(options));
    m_listener.Serve([this](const HttpRequest& request) { return m_server->Handle(request); });
}

HttpsServer::~HttpsServer() = default;

std::shared_future<Certificate> HttpsServer::MakeCertificateAhead(std::filesystem::path folder) {
    // The thread owns its copy of the path. The last future from std::async waits in its
    // destructor, so dropping the result at once would block until the certificate is done.
    return std::async(std::launch::async, [folder = std::move(folder)] { return Certificate::LoadOrMake(folder); })
        .share();
}

}  // namespace sandbox

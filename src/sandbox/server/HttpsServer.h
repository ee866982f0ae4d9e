#pragma once

#include <future>

#include "sandbox/server/GameServer.h"
#include "sandbox/server/transport/HttpsListener.h"

namespace sandbox {

/// A game server that answers over HTTPS on the loopback interface for as long as it lives.
class HttpsServer {
public:
    /// `options.folder` is required and also holds the certificate; `options.address` is replaced. Port 0 means the
    /// one of the last run if it is free, so that settings files and cached pictures stay good, and otherwise any.
    /// `workers` is how many connections are served at once. Throws a one-line error when the folder or the port
    /// cannot be used.
    explicit HttpsServer(GameServer::Options options, int port = 0, std::size_t workers = HttpsListener::kWorkers);
    /// With the certificate that `MakeCertificateAhead` has begun for `options.folder`.
    HttpsServer(GameServer::Options options, int port, std::size_t workers,
                std::shared_future<Certificate> certificate);
    ~HttpsServer();

    /// Starts loading or making the certificate of `folder` on a thread of its own, for a server made later: the
    /// first use of the cipher library costs milliseconds, and a new key more.
    static std::shared_future<Certificate> MakeCertificateAhead(std::filesystem::path folder);

    GameServer& Server() { return *m_server; }
    /// What a client must trust.
    const std::filesystem::path& CertificateFile() const { return m_certificate.certificateFile; }

private:
    Certificate m_certificate;
    std::optional<GameServer> m_server;
    HttpsListener m_listener;  // Last, so that its threads end before the server does.
};

}  // namespace sandbox

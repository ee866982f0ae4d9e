#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <unistd.h>
#include <atomic>
#include <thread>

#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "platform/web/CurlWebClient.h"
#include "sandbox/server/HttpsServer.h"
#include "sandbox/server/transport/HttpsListener.h"
#include "sandbox/server/transport/LatentWebClient.h"
#include "support/GameServerTest.h"
#include "support/TempFolder.h"

namespace {

using namespace sandbox;
namespace fs = std::filesystem;
using platform::WebRequest;
using platform::WebResponse;

class SandboxHttps : public testing::Test {
protected:
    void Restart() {
        https.reset();
        https.emplace(GameServer::Options{.folder = folder.Path()});
    }

    WebRequest Login() { return SignedRequest(https->Server(), "POST", "/user/login", R"({"android_id":"phone"})"); }

    /// One poll is enough, since the latent client waits for the real transfer.
    static WebResponse Fetch(WebRequest request, const fs::path& trusted) {
        LatentWebClient web(std::make_shared<platform::CurlWebClient>(trusted), [] { return 0.0; });
        web.SetLatency(0);
        WebResponse answer{.error = "no answer"};
        web.Send(std::move(request), [&](const WebResponse& response) { answer = response; });
        web.Poll();
        return answer;
    }
    WebResponse Fetch(WebRequest request) { return Fetch(std::move(request), https->CertificateFile()); }

    int Port() { return std::stoi(platform::Split(https->Server().Address(), ':').back()); }

    TempFolder folder;
    std::optional<HttpsServer> https{std::in_place, GameServer::Options{.folder = folder.Path()}};
};

TEST_F(SandboxHttps, AClientSignsInAndGoesOnAfterARestart) {
    const std::string token = EnvelopeOf(Fetch(Login()).body)["data"]["access_token"].Text();
    const WebRequest history =
        SignedRequest(https->Server(), "GET", "/zhanghu/qiafan", "zichanleixing=8&tixianleixing=0", token);
    const std::optional<std::string> certificate = platform::ReadFile(https->CertificateFile());

    Restart();
    EXPECT_EQ(platform::ReadFile(https->CertificateFile()), certificate);
    EXPECT_EQ(EnvelopeOf(Fetch(history).body)["code"].AsInt(), 0);
    EXPECT_EQ(Fetch(SignedRequest(https->Server(), "PUT", "/game/end/a%2Fb", "{}", token)).status, 200);

    const WebResponse refused = Fetch(SignedRequest(https->Server(), "PUT", "/game/end/task", "{}"));
    EXPECT_EQ(refused.status, 401);
    EXPECT_EQ(EnvelopeOf(refused.body)["msg"].Text(), "not signed in");
}

TEST_F(SandboxHttps, AnUntrustedCertificateOrAWrongHostNameIsRefused) {
    const TempFolder other;
    WebRequest misnamed = Login();
    misnamed.url = platform::Replace(misnamed.url, "127.0.0.1", "localhost");
    for (const WebResponse& response :
         {Fetch(Login(), ""), Fetch(Login(), Certificate::LoadOrMake(other.Path()).certificateFile), Fetch(misnamed)}) {
        EXPECT_TRUE(response.IsNetworkError());
        EXPECT_TRUE(platform::Contains(response.error, "certificate")) << response.error;
    }
    EXPECT_TRUE(https->Server().Requests("/user/login").empty());
}

TEST_F(SandboxHttps, DamagedOrExpiredSecretsAreMadeAnewAndKeptPrivate) {
    for (const char* name : {"certificate.pem", "key.pem", "credentials.json"}) {
        platform::ReplaceFile(folder.Path() / name, "damaged");
        Restart();
        EXPECT_EQ(Fetch(Login()).status, 200) << name;
        EXPECT_EQ(fs::status(folder.Path() / name).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
    Certificate::LoadOrMake(folder.Path(), std::chrono::system_clock::now() - std::chrono::years(2));
    Restart();
    EXPECT_EQ(Fetch(Login()).status, 200);
}

TEST_F(SandboxHttps, TheLedgerAndItsFolderAreTheOwnersAloneAlsoWhenTheyWereNot) {
    const fs::path ledger = folder.Path() / "ledger.sqlite";
    for (const bool loosened : {false, true}) {
        if (loosened) {
            for (const char* suffix : {"", "-wal", "-shm"}) fs::permissions(ledger.string() + suffix, fs::perms::all);
            fs::permissions(folder.Path(), fs::perms::all);
            Restart();
        }
        EXPECT_EQ(Fetch(Login()).status, 200);
        EXPECT_EQ(fs::status(folder.Path()).permissions(), fs::perms::owner_all);
        for (const char* suffix : {"", "-wal", "-shm"}) {
            EXPECT_EQ(fs::status(ledger.string() + suffix).permissions(),
                      fs::perms::owner_read | fs::perms::owner_write)
                << suffix << (loosened ? " after a restart" : "");
        }
    }
}

TEST_F(SandboxHttps, AFullDiskIsNamedAsSuch) {
    const TempFolder other;
    fs::create_symlink("/dev/full", other.Path() / "ledger.sqlite");
    EXPECT_THAT([&] { HttpsServer({.folder = other.Path()}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("No space left on device")));
    EXPECT_EQ(fs::status("/dev/full").permissions() & fs::perms::others_write, fs::perms::others_write);
}

TEST_F(SandboxHttps, APortInUseIsNotShared) {
    const TempFolder other;
    EXPECT_THROW(HttpsServer({.folder = other.Path()}, Port()), std::runtime_error);

    fs::copy(folder.Path() / "port", other.Path());
    EXPECT_NE(HttpsServer({.folder = other.Path()}).Server().Address(), https->Server().Address());
}

TEST_F(SandboxHttps, ASilentConnectionBlocksNeitherOthersNorTheEnd) {
    const sockaddr_in address{AF_INET, htons(Port()), {htonl(INADDR_LOOPBACK)}};
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(silent, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(Fetch(Login()).status, 200);

    const auto stopping = std::chrono::steady_clock::now();
    https.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::seconds(5)) << "waited for its time-out";
    close(silent);
}

/// A listener whose handler counts the slow requests that arrived in full, and peers that finish the handshake and
/// then send their requests a byte at a time.
class SandboxListener : public testing::Test {
protected:
    void Serve(std::chrono::milliseconds arrivalLimit, std::size_t workers = HttpsListener::kWorkers) {
        listener.emplace(certificate, arrivalLimit, workers);
        ASSERT_TRUE(listener->Bind(0));
        listener->Serve([&](const HttpRequest& request) {
            if (request.path == "/slow") ++slowArrived;
            return HttpResponse{.body = "served " + request.path};
        });
    }

    std::unique_ptr<httplib::SSLClient> Client() {
        auto made = std::make_unique<httplib::SSLClient>("127.0.0.1", listener->Port());
        made->set_ca_cert_path(certificate.certificateFile.c_str());
        return made;
    }

    /// Each sends a byte every tenth of a second until `bytes` are sent or `stopped` is set. Returns when `begun` of
    /// them are sending.
    void StartSlowPeers(int count, std::size_t bytes, int begun) {
        slowStatus.assign(count, 0);
        for (int peer = 0; peer < count; ++peer) {
            slowPeers.emplace_back([this, peer, bytes] {
                const auto trickle = [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    if (offset == 0) ++slowStarted;
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    return !stopped && sink.write("x", 1);
                };
                const httplib::Result result = Client()->Post("/slow", bytes, trickle, "text/plain");
                slowStatus[peer] = result ? result->status : -1;
                ++slowEnded;
            });
        }
        while (slowStarted < begun) std::this_thread::yield();
    }

    void JoinSlowPeers() {
        for (std::thread& peer : slowPeers) peer.join();
    }

    const TempFolder folder;
    const Certificate certificate = Certificate::LoadOrMake(folder.Path());
    std::atomic<int> slowArrived = 0;
    std::atomic<int> slowStarted = 0;
    std::atomic<int> slowEnded = 0;
    std::atomic<bool> stopped = false;
    std::vector<int> slowStatus;
    std::vector<std::thread> slowPeers;
    std::optional<HttpsListener> listener;
};

/// How many workers the listener has.
class SandboxListenerWorkers : public SandboxListener, public testing::WithParamInterface<std::size_t> {};

TEST_P(SandboxListenerWorkers, AQuickRequestIsAnsweredWhileMoreSlowPeersThanWorkersGoOnSending) {
    const std::size_t workers = GetParam();
    const int slowPeers = static_cast<int>(workers) + 4;
    constexpr std::size_t kEndlessBytes = 1 << 20;
    // Without room made for it, it would wait for its handshake until the slow peers end.
    constexpr std::chrono::seconds kHandshakePatience(20);
    Serve(std::chrono::minutes(10), workers);
    StartSlowPeers(slowPeers, kEndlessBytes, static_cast<int>(workers));

    const std::unique_ptr<httplib::SSLClient> client = Client();
    client->set_connection_timeout(kHandshakePatience);
    const httplib::Result quick = client->Get("/fast");
    const int endedBeforeTheAnswer = slowEnded;
    stopped = true;
    JoinSlowPeers();
    ASSERT_TRUE(quick) << httplib::to_string(quick.error());
    EXPECT_EQ(quick->body, "served /fast");
    EXPECT_LT(endedBeforeTheAnswer, slowPeers) << "the quick request waited for every slow peer to end";
    EXPECT_EQ(slowArrived, 0);
}

INSTANTIATE_TEST_SUITE_P(Pools, SandboxListenerWorkers,
                         testing::Values(HttpsListener::kWorkers, HttpsListener::kWorkersForOneClient));

TEST_F(SandboxListener, ARequestThatTricklesInIsCutOffAtItsDeadline) {
    constexpr int kSlowPeers = 3;
    constexpr std::size_t kSlowBodyBytes = 100;
    Serve(std::chrono::seconds(2));
    StartSlowPeers(kSlowPeers, kSlowBodyBytes, kSlowPeers);
    JoinSlowPeers();
    EXPECT_THAT(slowStatus, testing::Each(testing::Ne(200)));
    EXPECT_EQ(slowArrived, 0) << "a request went on arriving past its deadline";
}

}  // namespace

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

/// Peers that finish the handshake and then send their requests a byte at a time, more of them than the listener
/// once had workers.
TEST(SandboxListener, SlowPeersNeitherStarveOthersNorOutlastTheirDeadline) {
    constexpr int kSlowPeers = 6;
    constexpr std::size_t kSlowBodyBytes = 100;
    const TempFolder folder;
    const Certificate certificate = Certificate::LoadOrMake(folder.Path());
    HttpsListener listener(certificate, std::chrono::seconds(2));
    ASSERT_TRUE(listener.Bind(0));
    std::atomic<int> slowArrived = 0;
    listener.Serve([&](const HttpRequest& request) {
        if (request.path == "/slow") ++slowArrived;
        return HttpResponse{.body = "served " + request.path};
    });

    const auto client = [&] {
        auto made = std::make_unique<httplib::SSLClient>("127.0.0.1", listener.Port());
        made->set_ca_cert_path(certificate.certificateFile.c_str());
        return made;
    };
    std::atomic<int> slowStarted = 0;
    std::vector<int> slowStatus(kSlowPeers, 0);
    std::vector<std::thread> slowPeers;
    for (int peer = 0; peer < kSlowPeers; ++peer) {
        slowPeers.emplace_back([&, peer] {
            const auto trickle = [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                if (offset == 0) ++slowStarted;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                return sink.write("x", 1);
            };
            const httplib::Result result = client()->Post("/slow", kSlowBodyBytes, trickle, "text/plain");
            slowStatus[peer] = result ? result->status : -1;
        });
    }
    while (slowStarted < kSlowPeers) std::this_thread::yield();

    const httplib::Result fast = client()->Get("/fast");
    ASSERT_TRUE(fast) << httplib::to_string(fast.error());
    EXPECT_EQ(fast->body, "served /fast");
    EXPECT_EQ(slowArrived, 0) << "the slow peers were done before the quick one was served";

    for (std::thread& peer : slowPeers) peer.join();
    EXPECT_THAT(slowStatus, testing::Each(testing::Ne(200)));
    EXPECT_EQ(slowArrived, 0) << "a request went on arriving past its deadline";
}

}  // namespace

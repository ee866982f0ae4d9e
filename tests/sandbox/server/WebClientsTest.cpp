/*
 * Checks how a latent web client on top of a direct one delivers, scripts, delays and times out
 * the answers to credit requests. A credit that reaches the server adds 1 to the balance, so the
 * number in a sound answer tells in which order the server took the requests. Credit queues a
 * request, Pass moves time and polls, and `heard` collects what the callbacks were told.
 */
#include <gmock/gmock.h>

#include "sandbox/server/transport/DirectWebClient.h"
#include "sandbox/server/transport/LatentWebClient.h"
#include "support/GameServerTest.h"

namespace {

using namespace sandbox;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kPay = "/zhanghu/jiaoyi";

class SandboxWebClients : public GameServerTest {
protected:
    /// Credits 1, and notes the answer's balance or message, or the error.
    platform::WebClient::Id Credit(std::string_view game = "") {
        const Json body = Json::Object({{"currency", "USD"}, {"total", 1}, {"game", game}});
        return web->Send(SignedRequest(*server, "POST", kPay, body.Dump(), token), [this](const auto& response) {
            const Json envelope = EnvelopeOf(response.body);
            const Json& told = envelope["code"] == Json(0) ? envelope["data"]["total"] : envelope["msg"];
            heard.push_back(response.Failed() ? response.ErrorText() : told.Text());
        });
    }

    // Both clocks move by the same step, the one that the latent client reads and the server's.
    // The poll comes last so that answers that have just fallen due are delivered.
    void Pass(double seconds) {
        now += seconds;
        clock->Advance(seconds);
        web->Poll();
    }

    double now = 0;
    std::vector<std::string> heard;
    std::shared_ptr<DirectWebClient> direct = std::make_shared<DirectWebClient>(*server);
    // Declared last, so it is destroyed before the members that its callbacks use. Being optional,
    // it can also be destroyed alone.
    std::optional<LatentWebClient> web{std::in_place, direct, [this] { return now; }};
};

TEST_F(SandboxWebClients, AnswersComeInOrderAfterTheLatency) {
    Credit();
    web->Abort(Credit());
    Credit();
    Pass(0.04);
    EXPECT_THAT(heard, IsEmpty());
    Pass(0.01);
    // The aborted second request was still credited, which is why the next answer says 3.
    EXPECT_THAT(heard, ElementsAre("1", "3"));
    EXPECT_EQ(web->Pending(), 0U);
}

TEST_F(SandboxWebClients, ScriptsTakeTheirTurnsAndOnlySomeReachTheServer) {
    direct->Always("/zhanghu/*", Script::Refuse(7, "closed"));
    direct->Next("GET /zhanghu/jiaoyi", Script::Status(418));
    direct->Next(kPay, Script::Refuse(8, "slot only").ForGame("slot"));
    direct->Next(kPay, Script::Drop(), 2);
    direct->Next(kPay, Script::LoseAnswer());
    direct->Next("POST /zhanghu/jiaoyi", Script::Status(503));
    direct->Next(kPay, Script::Set({{"data.total", "99"}}));
    for (int request = 0; request < 6; ++request) Credit();
    Credit("slot");
    Pass(1);

    // The slot script, though queued before the drops, waits for a request that names its game,
    // and the GET script is passed over by these POSTs. Just the lost answer and the edited one
    // reach the server, hence the balance of 2.
    EXPECT_THAT(heard, ElementsAre("Connection refused", "Connection refused", "Connection reset", "HTTP 503", "99",
                                   "closed", "slot only"));
    EXPECT_EQ(Cash(), 2);
    EXPECT_EQ(server->Requests(kPay).size(), 2U);
    EXPECT_EQ(direct->Sent(kPay).size(), 7U);
}

TEST_F(SandboxWebClients, TheServersOwnAnswerIsHeardWhateverBecomesOfIt) {
    std::vector<std::string> served;
    const auto hear = [&](const platform::WebResponse& response) {
        served.push_back(EnvelopeOf(response.body)["data"]["total"].Text());
    };
    direct->Next(kPay, Script::LoseAnswer().Heard(hear));
    direct->Next(kPay, Script::Drop().Heard(hear));
    direct->Next(kPay, Script::Real().After(20).Heard(hear));
    for (int request = 0; request < 3; ++request) Credit();
    // Eleven seconds go past the client's time-out but not the 20 second delay, so the client
    // gives up on a credit that the server has made.
    Pass(11);
    EXPECT_THAT(served, ElementsAre("1", "2"));
    EXPECT_THAT(heard, ElementsAre("Connection reset", "Connection refused", "Request timeout"));
}

TEST_F(SandboxWebClients, HeldAndDelayedAnswersAreOvertaken) {
    direct->Next(kPay, Script::Real().Held());
    direct->Next(kPay, Script::Real().After(2));
    for (int request = 0; request < 3; ++request) Credit();
    Pass(1.9);
    EXPECT_THAT(heard, ElementsAre("3"));
    Pass(0.1);
    direct->Release();
    Pass(0.1);
    EXPECT_THAT(heard, ElementsAre("3", "2", "1"));
}

TEST_F(SandboxWebClients, TimeOutsRunOnTheVirtualClockAndAnswerOnce) {
    direct->Next(kPay, Script::Real().Held());
    Credit();
    web->SetLatency(12);
    Credit();
    Pass(9.9);
    EXPECT_THAT(heard, IsEmpty());
    Pass(0.1);
    direct->Release();
    // Long enough for the released answer and the one with 12 seconds of latency to arrive, so a
    // second call of either callback would show.
    Pass(5);
    EXPECT_THAT(heard, ElementsAre("Request timeout", "Request timeout"));
}

TEST_F(SandboxWebClients, ADestroyedClientLeavesNothingBehind) {
    Credit();
    web.reset();
    direct->Poll();
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace

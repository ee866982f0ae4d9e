/*
 * Runs the curl client against real local servers and checks the URL helpers. The fixture serves
 * its pages on a thread of its own, while the client stays on the test's thread and hands out
 * answers from Poll. Fetch wraps that cycle into one blocking call. Tests that need another kind
 * of client replace the fixture's or build their own.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "platform/web/CurlWebClient.h"
#include "platform/web/Url.h"
#include "sandbox/server/transport/Certificate.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

class CurlWeb : public testing::Test {
protected:
    using Request = const httplib::Request&;
    using Response = httplib::Response&;

    CurlWeb() {
        m_server.Put("/echo", [](Request request, Response response) {
            response.status = 418;
            response.body = request.body + request.get_header_value("Name");
        });
        m_server.Get("/page", [](Request, Response response) { response.body = "page"; });
        m_server.Get("/to",
                     [](Request request, Response response) { response.set_redirect(request.get_param_value("u")); });
        m_server.Get("/huge",
                     [](Request, Response response) { response.body.resize(CurlWebClient::kMaxBodyBytes + 1); });
        // The handler blocks its worker until the destructor sets the promise. The future is
        // shared because the server stores handlers in a std::function, which needs copyable
        // captures.
        m_server.Get("/stall", [ended = m_ended.get_future().share()](Request, Response) { ended.wait(); });
        // Binding comes before the thread starts, so the free port that was picked is already
        // known when the base address is put together.
        base = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
        // The constructor then waits until the server runs, because a stop that came before the
        // listening began could leave the destructor waiting in join.
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }

    ~CurlWeb() override {
        // The order matters: the client drops its connections, the promise frees a handler that
        // still stalls, and only then can the server stop and its thread be joined.
        client.reset();
        m_ended.set_value();
        m_server.stop();
        m_thread.join();
    }

    WebResponse Fetch(WebRequest request) {
        std::optional<WebResponse> answer;
        client->Send(std::move(request), [&](const WebResponse& response) { answer = response; });
        // The callback has to wait for Poll even if the request fails at once. Other tests build
        // on this.
        EXPECT_FALSE(answer) << "answered outside Poll";
        // Loops until the answer is there, with no limit of its own, so a request that is never
        // answered hangs the test. The captured reference to the local stays valid for the same
        // reason.
        for (client->Poll(); !answer; client->Poll()) client->WaitForActivity(10);
        return *answer;
    }

    std::optional<CurlWebClient> client{std::in_place};
    std::string base;

private:
    httplib::Server m_server;
    std::promise<void> m_ended;
    std::thread m_thread;
};

TEST_F(CurlWeb, SendsBodyAndHeadersAndKeepsTheBodyOfARefusal) {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string body("a\0b", 3);
    const WebResponse response = Fetch({"PUT", base + "/echo", {{"Empty", ""}, {"Name", "value"}}, body});
    EXPECT_EQ(response.body, body + "value");
    EXPECT_TRUE(response.IsHttpError());
    EXPECT_EQ(response.error, "HTTP 418");
}

TEST_F(CurlWeb, FollowsARedirectOnlyWhenNoHeaderCouldLeak) {
    EXPECT_EQ(Fetch({.url = base + "/to?u=/page"}).body, "page");
    // With a custom header the redirect itself is the answer, so the header isn't sent on to the
    // next address.
    EXPECT_EQ(Fetch({.url = base + "/to?u=/page", .headers = {{"accesstoken", "secret"}}}).status, 302);
}

TEST_F(CurlWeb, ARedirectFromHttpsNeverLeavesIt) {
    const TempFolder folder;
    const sandbox::Certificate certificate = sandbox::Certificate::LoadOrMake(folder.Path());
    httplib::SSLServer secure(certificate.certificateFile.c_str(), certificate.keyFile.c_str());
    secure.Get("/to", [](Request request, Response response) { response.set_redirect(request.get_param_value("u")); });
    secure.Get("/page", [](Request, Response response) { response.body = "secure page"; });
    const std::string secureBase = "https://127.0.0.1:" + std::to_string(secure.bind_to_any_port("127.0.0.1"));
    std::thread serving([&] { secure.listen_after_bind(); });
    while (!secure.is_running()) std::this_thread::yield();

    // The new client gets the server's certificate file, without which it would have no ground to
    // accept the connection.
    client.emplace(certificate.certificateFile);
    EXPECT_EQ(Fetch({.url = secureBase + "/to?u=/page"}).body, "secure page");
    // The target is encoded so that it arrives as one query value. Going from https to http has to
    // fail, while the opposite direction below is followed.
    const WebResponse downgraded = Fetch({.url = secureBase + "/to?u=" + FormEncode(base + "/page")});
    EXPECT_TRUE(downgraded.IsNetworkError()) << downgraded.body;
    EXPECT_EQ(Fetch({.url = base + "/to?u=" + FormEncode(secureBase + "/page")}).body, "secure page");

    client.emplace();  // lets go of the kept connection, which the server would wait for
    secure.stop();
    serving.join();
}

TEST_F(CurlWeb, AnswersWhatIsUnsafeOrEndlessWithAnError) {
    // In order: a local file, asked for directly and through a redirect; a line break that would
    // add a second header; a body one byte over the limit; a reply that outlasts its timeout; and
    // no address at all. Each has to end with a message and without a partial body.
    const WebRequest requests[] = {
        {.url = "file:///etc/passwd"},
        {.url = base + "/to?u=file:///etc/passwd"},
        {.url = base + "/page", .headers = {{"Name", "a\r\nInjected: b"}}},
        {.url = base + "/huge"},
        {.url = base + "/stall", .timeoutSeconds = 1},
        {.url = ""},
    };
    for (const WebRequest& request : requests) {
        const WebResponse response = Fetch(request);
        EXPECT_TRUE(response.IsNetworkError() && response.body.empty() && !response.error.empty()) << request.url;
    }
}

TEST_F(CurlWeb, ACallbackMayAbortATransferThatEndedInTheSameFrame) {
    // The first callback reads this variable by reference when it runs, and by then the second
    // Send has filled it in, since Send itself doesn't call back.
    WebClient::Id second = 0;
    client->Send({.url = "\n"}, [&](const WebResponse&) { client->Abort(second); });
    second = client->Send({.url = "\n"}, [](const WebResponse&) { ADD_FAILURE() << "aborted, yet answered"; });
    // Both start together once the library is open, and fail at once.
    for (client->Poll(); client->Pending() > 0; client->Poll()) client->WaitForActivity(10);
}

TEST(CurlWebWithoutItsLibrary, AnswersEveryRequestWithANetworkErrorThatSaysWhy) {
    CurlWebClient client({}, "libno-such-transfer.so");
    std::vector<WebResponse> answers;
    for (int i = 0; i < 2; ++i) {
        client.Send({.url = "http://127.0.0.1:1/"}, [&](const WebResponse& response) { answers.push_back(response); });
    }
    // Requests stay pending until Poll reports the library that couldn't be opened, and both must
    // be answered, not just the one that triggered the loading.
    for (client.Poll(); client.Pending() > 0; client.Poll()) client.WaitForActivity(10);
    ASSERT_EQ(answers.size(), 2u);
    for (const WebResponse& response : answers) {
        EXPECT_TRUE(response.IsNetworkError());
        EXPECT_THAT(response.error, testing::HasSubstr("libno-such-transfer.so"));
    }
    EXPECT_EQ(client.Pending(), 0u);
}

TEST(Url, EscapesAndTakesApart) {
    EXPECT_EQ(EscapePathSegment("a.b_c/../?é #"), "a.b_c%2F..%2F%3F%C3%A9%20%23");
    // Dots stay as they are inside a segment, but a segment of just two dots would be resolved as
    // a step up the path.
    EXPECT_EQ(EscapePathSegment(".."), "%2E%2E");
    EXPECT_EQ(FormEncode("a b+c/=-_.!*()~"), "a+b%2Bc%2F%3D-_.!*()%7E");
    // Broken escapes pass through unchanged: neither %zz nor the %4 before another percent sign
    // has two hex digits.
    EXPECT_EQ(FormDecode("a+b%2b%zz%4%3D"), "a b+%zz%4=");
    EXPECT_EQ(UrlPath("https://host:1/a/b?c=/d#e"), "/a/b");
    // A slash in the query must not be taken for the start of the path.
    EXPECT_EQ(UrlPath("https://host?c=/d"), "/");
    EXPECT_EQ(UrlQuery("https://host/a?c=d#e"), "c=d");
}

}  // namespace
}  // namespace platform

/*
 * Runs requests through HttpProcess from the call to the callback, with a scripted web client in
 * place of the network. The fixture sets up the client and settings, restarts the runtime, and
 * then subscribes to the loading and tracker events. Those events and the callbacks write into one
 * shared list of steps, so a test can check their order as well as their content. Requests are
 * answered while frames are stepped, so a test sets the response first, sends, steps, and then
 * looks at what was sent, replied, reported or logged.
 */
#include "frame/net/HttpProcess.h"

#include "frame/events/GameEventManager.h"
#include "frame/interaction/ButtonClickHelper.h"
#include "frame/net/EncryUtil.h"
#include "frame/popups/GameLoadingController.h"
#include "frame/util/GameUtils.h"
#include "frame/view/Global.h"
#include "platform/storage/Prefs.h"
#include "platform/web/Url.h"
#include "support/RuntimeTest.h"

namespace Torvane::SDK {
namespace {

using platform::Json;
using platform::WebResponse;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Pair;

// The plain text of a good answer. Its data is 7 because a Reply starts at 0, so a test can tell a
// parsed value from an untouched one.
constexpr const char* kSuccess = R"({"code":0,"msg":"ok","data":7})";

// The empty optional is part of the test: in a GET the two fields become "a=1&b=", so a field
// without a value keeps its name.
struct Query {
    int a = 1;
    std::optional<std::string> b;
    LUMO_FIELDS(a, b)
};

struct Reply : MsgAckRoot {
    int data = 0;
    LUMO_DERIVED_FIELDS(MsgAckRoot, data)
};

/// Answers every request with `response`, a frame later, but for those to the `held` path.
struct CannedWeb final : platform::WebClient {
    Id Send(platform::WebRequest request, Done done) override {
        // Throws before anything is recorded, so a request that fails here is missing from both
        // sent and waiting.
        if (broken) throw std::runtime_error("no handle");
        sent.push_back(std::move(request));
        // The id is the number of requests sent so far, counting from 1, which is why Poll finds
        // the request at sent[id - 1].
        waiting[sent.size()] = std::move(done);
        return sent.size();
    }
    void Abort(Id id) override { waiting.erase(id); }
    void Poll() override {
        // The map is emptied before the callbacks run, because a callback may send again. A repeat
        // sent from inside done lands in the new map and is answered at the next Poll, not in this
        // loop. Held requests go back under their old id.
        for (const auto& [id, done] : std::exchange(waiting, {})) {
            if (!held.empty() && platform::UrlPath(sent[id - 1].url) == held) {
                waiting[id] = done;
            } else {
                done(response);
            }
        }
    }
    bool Reachable() const override { return reachable; }
    std::size_t Pending() const override { return waiting.size(); }

    WebResponse response;
    bool reachable = true;
    bool broken = false;
    // While this is empty no request is held back.
    std::string held;
    std::vector<platform::WebRequest> sent;
    std::map<Id, Done> waiting;
};

class Pipeline : public RuntimeTest {
protected:
    Pipeline() {
        // The environment has to be filled before Restart, which starts the runtime with it.
        // Listen comes after, since subscriptions do not outlive a restart, and so does the
        // enciphering, which needs the configured server address for its key.
        environment.web = web;
        environment.settings =
            R"({"SDKConfigSetting": {"serverUrl": "https://api.example.com", "appKey": "key", "appSecret": "secret"}})";
        Restart();
        Listen();
        web->response = Enciphered(kSuccess);
    }

    void Listen() {
        // Both listeners write to steps, the list that Keep also uses. A loading event with true
        // and 25 becomes "show 25", and one with false becomes "hide" whatever else it carries.
        GameEventManager::AddEvent(eventType::ShowLoading, [this](const GameEventArgs& args) {
            steps.push_back(args[0].AsBool() ? "show " + args[1].Text() : "hide");
        });
        GameEventManager::AddEvent(eventType::EventTracker, [this](const GameEventArgs& args) {
            steps.push_back(args[0].Text());
            // After the event's name come two pairs of name and value, which are joined as
            // "name=value name=value".
            reports.push_back(args[1].Text() + "=" + args[2].Text() + " " + args[3].Text() + "=" + args[4].Text());
        });
    }

    static WebResponse Enciphered(std::string_view text, int status = 200) {
        return {status, EncryUtil::EntryData(text)};
    }

    HttpProcess::Callback<Reply> Keep() {
        return [this](const Reply& reply) {
            steps.emplace_back("back");
            replies.push_back(reply);
        };
    }

    /// The one reply that a POST gets.
    Reply Post(const std::string& api = "/x", bool needReconnect = false, const Json& request = Json::Object()) {
        // Replies of earlier posts are dropped so that the count below covers this request alone.
        replies.clear();
        HttpProcess::Post<Reply>(api, request, Keep(), needReconnect);
        // Ten frames leave room for the first send and three repeats, each of which is answered a
        // frame later.
        Step(10);
        EXPECT_EQ(replies.size(), 1u);
        // A failed EXPECT lets the test run on, so at() is used: with no reply it throws instead
        // of reading past the end.
        return replies.at(0);
    }

    std::shared_ptr<CannedWeb> web = std::make_shared<CannedWeb>();
    std::vector<std::string> steps;
    std::vector<std::string> reports;
    std::vector<Reply> replies;
};

TEST(TransportKey, ComesFromTheRegistrableDomain) {
    // Spaces, letter case, subdomains and the path do not matter, so the ".net" in the path is
    // ignored. A com.cn name keeps three labels, because its last two are shared by many owners.
    // The last two cases give no domain: one ends in .io, the other carries a port.
    const std::pair<const char*, const char*> cases[] = {
        {" HTTPS://www.Api.Example.com/v1.net ", "example.com"},
        {"example.com", "example.com"},
        {"http://a.b.shop.com.cn", "shop.com.cn"},
        {"https://example.io", ""},
        {"https://example.com:8443", ""},
    };
    for (const auto& [address, domain] : cases) EXPECT_EQ(EncryUtil::GetTopDomainName(address), domain) << address;
}

TEST_F(Pipeline, APostCarriesTheCipherThatOpensslMakesAndItsHeadersInOrder) {
    // The channel code and the token are set first because the header list below expects both of
    // them at its end.
    platform::ThePrefs().SetString("channel_code", "organic");
    HttpProcess::SetToken("the-token");
    EXPECT_EQ(Post("/game", false, Json::Object({{"game", "slot"}})).data, 7);

    // openssl enc -aes-128-cbc -base64, with the two halves of `printf example.com | md5sum` as key and IV
    EXPECT_EQ(web->sent[0].body, "wOm6RofjjOwPC95C+265pw==");
    EXPECT_EQ(web->sent[0].url, "https://api.example.com/game");
    // ElementsAre checks the order too. The sign is the MD5 of the plain JSON, not of the cipher
    // in the body, and the rid changes with the request, so just its shape can be checked.
    EXPECT_THAT(web->sent[0].headers,
                ElementsAre(Pair("Content-Type", "application/json"), Pair("Authorization", "Basic a2V5OnNlY3JldA=="),
                            Pair("sign", GameUtils::MD5String(R"({"game":"slot"})")),
                            Pair("rid", MatchesRegex("[0-9a-f]{32}")), Pair("Channel-Code", "organic"),
                            Pair("productversionname", environment.appVersion), Pair("accesstoken", "the-token")));

    // The token is still set, yet the last header is now productversionname: a request to /ab goes
    // out without accesstoken.
    Post("/ab");
    EXPECT_EQ(web->sent[1].headers.back().first, "productversionname");
}

TEST_F(Pipeline, AGetCarriesItsFieldsOrARandomNumberInTheQuery) {
    HttpProcess::Get<Reply>("/x", Query(), nullptr);
    HttpProcess::Get<Reply>("/x", Json(), nullptr);
    Step();

    std::vector<std::string> plain;
    for (const platform::WebRequest& request : web->sent) {
        const std::string query = platform::UrlQuery(request.url);
        EXPECT_THAT(query, MatchesRegex("cdata=([A-Za-z0-9]|%2B|%2F|%3D)+"));
        // Takes the steps back in reverse: cut off "cdata=", undo the form encoding, then
        // decipher. Base64 uses plus, slash and equals signs, which must arrive escaped or the
        // form decoding would change the cipher.
        plain.push_back(EncryUtil::DecrypData(platform::FormDecode(query.substr(query.find('=') + 1))));
        EXPECT_EQ(request.headers[2].second, GameUtils::MD5String(plain.back()));
        EXPECT_EQ(request.body, "");
    }
    EXPECT_THAT(plain, ElementsAre("a=1&b=", MatchesRegex("random=[1-9][0-9]{7}")));
}

TEST_F(Pipeline, EachMethodTakesItsStepsInItsOwnOrder) {
    // Hands over the steps of one request and leaves the list empty for the next.
    const auto stepsTaken = [&] {
        Step();
        return std::exchange(steps, {});
    };
    HttpProcess::Post<Reply>("/user/login", Query(), Keep(), false, true, 25);
    EXPECT_THAT(stepsTaken(), ElementsAre("show 25", "hide", "back", "network_time_vrx"));
    // Without the loading flag a POST neither shows nor hides the overlay, and this address brings
    // no report.
    HttpProcess::Post<Reply>("/game/event/end", Query(), Keep(), false);
    EXPECT_THAT(stepsTaken(), ElementsAre("back"));
    // A GET hides the overlay although it did not show it, and it reports before it calls back.
    // POST and PUT call back first.
    HttpProcess::Get<Reply>("/ab", Query(), Keep());
    EXPECT_THAT(stepsTaken(), ElementsAre("hide", "network_time_vorrin", "back"));
    HttpProcess::Put<Reply>("/game/event/begin", Query(), Keep(), true, 25);
    EXPECT_THAT(stepsTaken(), ElementsAre("show 25", "hide", "back", "network_time_gamebegin"));

    EXPECT_EQ(web->sent.front().timeoutSeconds, 25);
    // The last request is the PUT. Its 25 reached the overlay but not the request, whose own time
    // limit stays at 10.
    EXPECT_EQ(web->sent.back().timeoutSeconds, 10);
    EXPECT_EQ(reports[0], R"(event_id=404 event_info={"url_adress":"https://api.example.com/user/login",)"
                          R"("response_code":"0","response_time":"17","status_result":"1","status_msg":"ok"})");
}

TEST_F(Pipeline, EveryAnswerReachesTheCallerOnceWithItsCode) {
    // A hundred thousand open brackets would exhaust the stack of a parser that recurses without a
    // limit. Such a text has to be treated like any other unreadable body.
    const std::string bottomless = R"({"code":0,"msg":)" + std::string(100'000, '[');
    // A body counts as an answer when it has a whole-number code and a msg, enciphered or not.
    // Otherwise the code is -1 and the msg is the body, or the HTTP status if a failure has no
    // body. 4294967296 is 2 to the 32nd: cut to 32 bits it would read as 0, the code of success. A
    // good code with data of the wrong type gives -2.
    const std::tuple<WebResponse, int, std::string> cases[] = {
        {Enciphered(R"({"code":7,"msg":"x","data":7})"), 7, "x"},
        {Enciphered(R"({"code":401,"msg":"who?"})", 401), 401, "who?"},
        {{502, R"({"code":9,"msg":"proxy"})"}, 9, "proxy"},
        {{503, ""}, -1, "HTTP 503"},
        {{200, ""}, -1, ""},
        {{200, "hello"}, -1, "hello"},
        {Enciphered(R"({"code":0,"data":7})"), -1, R"({"code":0,"data":7})"},
        {Enciphered(R"({"code":"0","msg":""})"), -1, R"({"code":"0","msg":""})"},
        {Enciphered(R"({"code":4294967296,"msg":""})"), -1, R"({"code":4294967296,"msg":""})"},
        {Enciphered(R"({"code":7,"data":"msg"})"), -1, R"({"code":7,"data":"msg"})"},
        {Enciphered(bottomless), -1, bottomless},
        {Enciphered(R"({"code":0,"msg":"ok","data":[]})"), -2, "解析失败"},
    };
    for (const auto& [response, code, msg] : cases) {
        web->response = response;
        const Reply reply = Post();
        // Data must be 0 in the first case too, although its body says 7: a reply with an error
        // code does not take over its data.
        EXPECT_EQ(std::tuple(reply.code, reply.msg, reply.data), std::tuple(code, msg, 0));
    }
}

TEST_F(Pipeline, OnlyAFailureWithoutABodyIsSentAgainAndOnlyWhenAskedFor) {
    web->response = {.error = "timed out"};
    EXPECT_EQ(Post("/user/login", true).msg, "timed out");
    // One send and three repeats. This is an ASSERT because the next line reads sent[3].
    ASSERT_EQ(web->sent.size(), 4u);
    // The repeats carry the same headers, rid included, so a server can recognise them as one
    // request.
    EXPECT_EQ(web->sent[3].headers, web->sent[0].headers);
    EXPECT_TRUE(log.Contains("/user/login 第1次重连") && log.Contains("/user/login 第3次重连"));

    Post("/user/login", false);
    web->response = {500, "oops!"};
    Post("/user/login", true);
    // One more request for each of the last two posts: the first did not ask for repeats, and the
    // second got a body, which settles it even with status 500.
    EXPECT_EQ(web->sent.size(), 6u);
}

TEST_F(Pipeline, ARepeatOfALostRequestCarriesItsRidUntilAnAnswerComes) {
    const Json body = Json::Object({{"game", "slot"}});
    const auto ridOfLast = [&] {
        return *std::ranges::find(web->sent.back().headers, "rid", &platform::WebHeaders::value_type::first);
    };
    // Sends one request, steps until its answer is in, and returns the rid it carried.
    const auto send = [&](const std::string& method, const std::string& api, const Json& request) {
        if (method == "PUT") HttpProcess::Put<Reply>(api, request, nullptr);
        if (method == "POST") HttpProcess::Post<Reply>(api, request, nullptr, false);
        if (method == "GET") HttpProcess::Get<Reply>(api, request, nullptr);
        Step(3);
        return ridOfLast().second;
    };

    web->response = {.error = "timed out"};
    const std::string lost = send("POST", "/x", body);
    // A lost request is remembered by method, address and body together, so a change in any of
    // them brings a new rid. The others do not push the first one out: it is still known further
    // down.
    EXPECT_EQ(send("POST", "/x", body), lost) << "the same request again";
    EXPECT_NE(send("POST", "/y", body), lost) << "another address";
    EXPECT_NE(send("POST", "/x", Json::Object({{"game", "pieces"}})), lost) << "another body";
    EXPECT_NE(send("PUT", "/x", body), lost) << "another method";
    const std::string lostGet = send("GET", "/x", platform::ToJson(Query()));
    EXPECT_NE(send("GET", "/x", platform::ToJson(Query())), lostGet) << "a GET changes nothing";

    web->response = {503, ""};
    EXPECT_EQ(send("POST", "/x", body), lost) << "a failure without a body tells nothing";
    // This answer is an error, but it has a body, so the outcome is known. The repeat still
    // carries the old rid, and the one after it gets a new one.
    web->response = Enciphered(R"({"code":1003,"msg":"claimed"})", 400);
    EXPECT_EQ(send("POST", "/x", body), lost) << "the repeat that is answered";
    web->response = Enciphered(kSuccess);
    EXPECT_NE(send("POST", "/x", body), lost) << "a repeat after an answer is a new request";

    web->response = {.error = "timed out"};
    const std::string lostEnd = send("POST", "/x", body);
    // The body names the game slot, so the start of pieces leaves its rid alone while the start of
    // slot makes the server see a new request.
    HttpProcess::BeganPlay("pieces");
    EXPECT_EQ(send("POST", "/x", body), lostEnd) << "another game began";
    HttpProcess::BeganPlay("slot");
    const std::string lostCredit = send("POST", "/x", body);
    EXPECT_NE(lostCredit, lostEnd) << "a new play of its game";
    HttpProcess::NeverRepeated("/y");
    EXPECT_EQ(send("POST", "/x", body), lostCredit) << "another address is never repeated";
    HttpProcess::NeverRepeated("/x");
    EXPECT_NE(send("POST", "/x", body), lostCredit) << "one for each thing that earns it";
}

TEST_F(Pipeline, AControlWhoseRequestIsOutSendsNoSecondOneWhateverTheOverlayDoes) {
    Global::RegistController<GameLoadingController>();
    platform::Node* controls = Build(R"(<node>
        <node name="wheel" size="200 200" pos="-200 0"/><node name="page" size="200 200" pos="200 0"/></node>)");
    // The handler sends to an address made from the control's name, so one lambda serves both
    // controls.
    for (const char* name : {"wheel", "page"}) {
        ButtonClickHelper::AddClickEvent(controls->Find(name), [](platform::Node* control) {
            HttpProcess::Post<Reply>("/" + control->Name(), Json::Object(), nullptr, false, true);
        });
    }
    const auto wheelRequests = [&] {
        return std::ranges::count(web->sent, "https://api.example.com/wheel", &platform::WebRequest::url);
    };

    // The wheel's request stays open while the page's is answered. The page can still be tapped
    // because the overlay needs half a second before it blocks.
    web->held = "/wheel";
    Tap("wheel");
    Tap("page");
    Step(3);
    EXPECT_THAT(steps, ElementsAre("show 10", "show 10", "hide")) << "the page's answer closes the overlay";
    // The overlay is gone by now, so it cannot be what stops this tap. The control itself must be
    // tied to its open request.
    Tap("wheel");
    EXPECT_EQ(wheelRequests(), 1);

    web->held.clear();
    Step(3);
    Tap("wheel");
    EXPECT_EQ(wheelRequests(), 2) << "once it is answered";
}

TEST_F(Pipeline, ARequestThatNeverLeavesStillReachesItsCallerAndFreesTheScreen) {
    web->reachable = false;
    EXPECT_EQ(Post("/user/login", true).msg, "网络错误");
    // One report, although repeats were asked for.
    EXPECT_EQ(reports.size(), 1u);

    web->reachable = web->broken = true;
    EXPECT_EQ(Post().msg, "发送请求失败:no handle");

    // With an empty content folder and no settings there is nothing to encipher with, so the
    // request fails before it reaches the web client.
    const TempFolder noContent;
    environment.contentDir = noContent.Path();
    environment.settings = "";
    Restart();
    Listen();
    steps.clear();
    HttpProcess::Post<Reply>("/x", Query(), Keep(), false, true);
    // No frame is stepped in between: the callback has already run when Post returns, and the
    // overlay was hidden before it.
    EXPECT_THAT(steps, ElementsAre("show 10", "hide", "back"));
    EXPECT_EQ(replies.back().code, -1);
    EXPECT_THAT(replies.back().msg, testing::StartsWith("加密失败："));
}

TEST_F(Pipeline, AFailingListenerDoesNotCostTheCallerItsAnswer) {
    for (const eventType key : {eventType::ShowLoading, eventType::EventTracker}) {
        GameEventManager::AddEvent(key, [] { throw std::runtime_error("broken"); });
    }
    // This GET dispatches both a hide and a report, so each of the throwing listeners runs once.
    // That makes the two errors counted below.
    HttpProcess::Get<Reply>("/ab", Query(), Keep());
    Step();
    EXPECT_EQ(replies.size(), 1u);
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(Pipeline, TheTokenAndThePayoutAccountReachNoLogReportOrMessage) {
    // The token holds an escaped quote and has a space before its colon. Masking that stops at the
    // first quote would leave the second SECRET readable.
    const std::string login = R"({"code":0,"msg":"ok","x":{"access_token" : "SECRET-\"SECRET"},"tail":"0123456789"})";
    const std::string cutCipher = EncryUtil::EntryData(login).substr(0, 90);
    // The token arrives whole, then cut off inside its value, then in JSON nested in a string and
    // in other letter case. The fourth answer repeats the account and token that were sent, and
    // the last is a cipher too short to decipher.
    const WebResponse responses[] = {
        Enciphered(login),
        Enciphered(login.substr(0, login.find("SECRET") + 6)),
        Enciphered(R"({"list":[{"shoukuanzhanghao":"SECRET"}],"json":"{\"Access_Token\":\"SECRET\"}"})"),
        Enciphered(R"({"code":5,"msg":"SECRET@mail.com is blocked; SECRET-token has expired"})"),
        {200, cutCipher},
    };
    HttpProcess::SetToken("SECRET-token");
    std::vector<std::string> texts;
    for (const WebResponse& response : responses) {
        web->response = response;
        texts.push_back(Post("/user/login", false, Json::Object({{"shoukuanzhanghao", "SECRET@mail.com"}})).msg);
    }

    EXPECT_EQ(texts[3], "*** is blocked; *** has expired");
    // Makes sure that the lines were logged at all, since the search below would also pass on an
    // empty log.
    EXPECT_TRUE(log.Contains("返回数据/user/login:") && log.Contains("解密失败") && log.Contains("请求Post数据"));
    for (const auto& list : {texts, reports, log.Lines()}) {
        EXPECT_THAT(list, testing::Each(testing::Not(testing::AnyOf(HasSubstr("SECRET"), HasSubstr(cutCipher)))));
    }
}

}  // namespace
}  // namespace Torvane::SDK

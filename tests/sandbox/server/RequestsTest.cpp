#include <gmock/gmock.h>

#include <thread>

#include "platform/log/Log.h"
#include "platform/storage/Files.h"
#include "sandbox/server/Cipher.h"
#include "support/GameServerTest.h"
#include "support/TempFolder.h"

namespace {

using namespace sandbox;
using platform::WebRequest;
using testing::ElementsAre;

class SandboxRequests : public GameServerTest {
protected:
    WebRequest Credit(std::string_view plain = R"({"currency":"USD","total":0.1})") {
        return SignedRequest(*server, "POST", "/zhanghu/jiaoyi", plain, token);
    }
};

TEST(SandboxCipher, MatchesAVectorOfTheOpensslCommand) {
    EXPECT_EQ(Encipher("random=1"), "ZHtr3XnbUtGrsyvTEc7q3w==");
}

TEST_F(SandboxRequests, EachProofIsChecked) {
    for (const std::string header : {"Authorization", "sign", "accesstoken"}) {
        WebRequest request = Credit();
        const auto proof = std::ranges::find(request.headers, header, &platform::WebHeaders::value_type::first);
        proof->second.back() ^= 1;
        EXPECT_EQ(Send(request)["code"].AsInt(), 401) << "wrong " << header;
        request.headers.erase(proof);
        EXPECT_EQ(Send(request)["code"].AsInt(), 401) << "no " << header;
    }
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(Send(Credit())["code"].AsInt(), 0);
}

TEST_F(SandboxRequests, BadInputGetsAnErrorEnvelopeAndChangesNothing) {
    const std::string deep(100'000, '[');
    for (const std::string_view plain : std::initializer_list<std::string_view>{
             "", "hello", "[]", deep, R"({"currency":"USD")", R"({"currency":"USD"})", R"({"total":1})",
             R"({"currency":"XYZ","total":1})", R"({"currency":"USD","total":"NaN"})",
             R"({"currency":"USD","total":1e300})", R"({"currency":{},"total":[]})"}) {
        const Json envelope = Send(Credit(plain));
        EXPECT_EQ(envelope["code"].AsInt(), 400) << plain.substr(0, 40);
        EXPECT_NE(envelope["msg"].Text(), "");
    }
    for (const char* body : {"", "not base64!", "AAAA", R"({"currency":"USD","total":0.1})"}) {
        WebRequest request = Credit();
        request.body = body;
        EXPECT_EQ(Send(request)["code"].AsInt(), 400) << body;
    }
    for (const char* path : {"/nothing", "/game//doubled", "/game/a/b/doubled", "/game/%ff%00/doubled"}) {
        EXPECT_EQ(Post(path)["code"].AsInt(), 404) << path;
    }
    EXPECT_TRUE(Begin("'; DROP TABLE balances; --").IsNull());
    EXPECT_EQ(Cash(), 0);
}

TEST_F(SandboxRequests, SumsAreExactAlsoFromSeveralThreads) {
    std::vector<std::thread> clients;
    for (int client = 0; client < 4; ++client) {
        clients.emplace_back([&] {
            for (int credit = 0; credit < 25; ++credit) Send(Credit());
        });
    }
    for (std::thread& client : clients) client.join();

    EXPECT_EQ(Send(Credit(R"({"currency":"USD","total":-10.01})"))["code"].AsInt(), 1001);
    EXPECT_EQ(Send(Credit(R"({"currency":"USD","total":-0.3})"))["data"].Dump(),
              R"({"currency":"USD","total":"9.7","zichanleixing":"8"})");
}

TEST_F(SandboxRequests, AccountsBelongToDevicesAndCountTheirDays) {
    Send(Credit());
    EXPECT_EQ(SignIn("tablet")["zhanghuyue"][1]["total"].AsDouble(), 0);

    clock->Advance(2 * kSecondsPerDay);
    SignIn();
    const Json login = SignIn();
    EXPECT_EQ(login["zhanghuyue"][1].Dump(), R"({"zichanleixing":8,"currency":"USD","total":0.1})");
    EXPECT_EQ(login["now"].Text(), "2026-03-11 12:00:00");
    EXPECT_EQ(login["extensions"]["active_days"].AsInt(), 2);
    EXPECT_EQ(login["extensions"]["register_days"].AsInt(), 3);
    EXPECT_EQ(login["extensions"]["sign_ins"].AsInt(), 3);
}

TEST_F(SandboxRequests, ADeviceWithoutAnyIdentifierOrWithZeroedOnesIsRefusedRatherThanShareAnAccount) {
    Send(Credit());
    const Json blank = Json::Object({{"android_id", ""},
                                     {"idfv", ""},
                                     {"google_id", nullptr},
                                     {"idfa", ""},
                                     {"oaid", ""},
                                     {"imei", ""},
                                     {"bid", ""},
                                     {"country", "US"}});
    const Json zeroed = Json::Object({{"google_id", "00000000-0000-0000-0000-000000000000"},
                                      {"idfa", "00000000-0000-0000-0000-000000000000"},
                                      {"oaid", "0000"},
                                      {"imei", "-"}});
    for (const Json& body : {Json::Object(), blank, zeroed}) {
        token.clear();
        const Json envelope = Post("/user/login", body);
        EXPECT_EQ(envelope["code"].AsInt(), 400) << body.Dump();
        EXPECT_FALSE(envelope["data"].Has("access_token")) << body.Dump();
    }
    EXPECT_EQ(SignIn()["zhanghuyue"][1]["total"].AsDouble(), 0.1);

    const auto userKeyOf = [&](const char* bid) {
        token.clear();
        return Post("/user/login", Json(zeroed).Set("bid", bid))["data"]["uk"].Text();
    };
    EXPECT_NE(userKeyOf("tablet"), userKeyOf("phone")) << "the zeroed advertising id made one account of two";
}

TEST_F(SandboxRequests, ARestartKeepsBalancesTokensAndCredentials) {
    const TempFolder folder;
    Restart(folder.Path());
    server->SetBalance(Currency::Cash, 2);
    SignIn();
    const WebRequest credit = Credit();
    Send(credit);

    Restart(folder.Path());
    EXPECT_EQ(Send(credit)["data"]["total"].Text(), "2.2");
}

TEST_F(SandboxRequests, ADamagedLedgerIsSetAside) {
    const TempFolder folder;
    const std::string garbage(4096, 'x');
    platform::ReplaceFile(folder.Path() / "ledger.sqlite", garbage);
    const platform::LogCapture log;

    Restart(folder.Path());
    SignIn();
    EXPECT_EQ(Send(Credit())["code"].AsInt(), 0);
    EXPECT_EQ(platform::ReadFile(folder.Path() / "ledger.sqlite.damaged1"), garbage);
}

TEST_F(SandboxRequests, TheStrategyAnswersTheCodesAskedFor) {
    server->SetRewarded(false);
    server->SetStrategyField("entrance", "force_display", "1,14");
    server->SetStrategyField("other", "key", "value");
    EXPECT_EQ(Post("/ab", Json::Object({{"biz_codes", "entrance"}}))["data"].Dump(),
              R"([{"vid":"sandbox","biz":"entrance","fields":)"
              R"([{"fkey":"RewardModel","fvalue":"0"},{"fkey":"force_display","fvalue":"1,14"}]}])");
}

TEST_F(SandboxRequests, TheLanguageOfTheStrategyHoldsForEveryTextTheServerMakesForThatDevice) {
    struct Case {
        const char* lang;
        const char* firstTask;
        const char* partnerTitle;
        const char* refusal;
    };
    // Each one after another on one device: the last language named is the one kept.
    for (const Case& named : {Case{"id", "Absen", "Kite Cove mencari penguji!", "mitra ini tidak ada"},
                              Case{"en", "Sign in", "Kite Cove is looking for testers!", "no such partner"},
                              Case{"Indonesian", "Absen", "Kite Cove mencari penguji!", "mitra ini tidak ada"},
                              Case{"fr", "Sign in", "Kite Cove is looking for testers!", "no such partner"}}) {
        const Json strategy = Post(
            "/ab", Json::Object(
                       {{"biz_codes", "cashout"}, {"lang", named.lang}, {"android_id", "phone"}}))["data"][0]["fields"];
        const auto common =
            std::ranges::find_if(strategy.Items(), [](const Json& field) { return field["fkey"].Text() == "common"; });
        ASSERT_NE(common, strategy.Items().end()) << named.lang;
        const std::optional<Json> tasks = Json::Parse((*common)["fvalue"].Text());
        ASSERT_TRUE(tasks) << named.lang;
        EXPECT_EQ((*tasks)[0]["title"].Text(), named.firstTask) << named.lang;
        EXPECT_EQ(Get("/game/recruit/kitecove")["data"]["content_top"].Text(), named.partnerTitle) << named.lang;
        EXPECT_EQ(Get("/game/recruit/nobody")["msg"].Text(), named.refusal) << named.lang;
    }
}

TEST_F(SandboxRequests, StatBatchesAreSplitAndNeedNoSignIn) {
    token.clear();
    Post("/stat", Json::Object({{"tb", "events"}, {"logs", "x\x01y\x02z\x01null"}}));
    const std::vector<StatRecord> records = server->StatRecords();
    ASSERT_EQ(records.size(), 2U);
    EXPECT_THAT(records[1].fields, ElementsAre("z", "null"));
}

TEST(SandboxPictures, OnlyPlainNamesInTheFolderAreServed) {
    const TempFolder folder;
    for (const char* file : {"secret.png", "pictures/kite.png", "pictures/notes.txt"}) {
        platform::ReplaceFile(folder.Path() / file, "bytes");
    }
    GameServer server({.pictureFolder = folder.Path() / "pictures"});
    EXPECT_EQ(server.Handle({"GET", "/pictures/kite.png"}).body, "bytes");
    for (const std::string& name : std::initializer_list<std::string>{"../secret.png", "..%2Fsecret.png", "notes.txt",
                                                                      "none.png", "", folder.Path() / "secret.png"}) {
        EXPECT_EQ(server.Handle({"GET", "/pictures/" + name}).status, 404) << name;
    }
}

}  // namespace

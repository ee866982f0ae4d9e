#include <thread>

#include "sandbox/server/ledger/Ledger.h"
#include "support/GameServerTest.h"
#include "support/TempFolder.h"

namespace {

using namespace sandbox;
using platform::WebRequest;

constexpr const char* kWithdrawal =
    R"({"zichanleixing":8,"total":3,"zhifufangshi":"Paypal","shoukuanzhanghao":"me@example.com"})";

/// A client whose answers were lost sends the same request again with the same "rid".
class SandboxRepeats : public GameServerTest {
protected:
    WebRequest WithRid(std::string_view path, std::string_view plain, std::string_view rid = "0123456789abcdef") {
        WebRequest request = SignedRequest(*server, "POST", path, plain, token);
        request.headers.emplace_back("rid", rid);
        return request;
    }
};

TEST_F(SandboxRepeats, ARequestSentAgainWithItsRidIsAnsweredAsBeforeAndDoneOnce) {
    struct Case {
        const char* path;
        const char* plain;
        double cashAfter;
    };
    const Case cases[] = {
        {"/zhanghu/jiaoyi", R"({"currency":"USD","total":0.5})", 6.5},
        {"/zhanghu/qiafan", kWithdrawal, 3},
        {"/game/event/end", R"({"game":"slot"})", -1},
    };
    for (const Case& item : cases) {
        server->SetBalance(Currency::Cash, 6);
        const std::string rid = std::string("rid-") + item.path;
        const Json first = Send(WithRid(item.path, item.plain, rid));
        ASSERT_EQ(first["code"].AsInt(), 0) << item.path;
        const double cash = Cash();
        const std::size_t withdrawals = server->Withdrawals().size();

        for (int repeat = 0; repeat < 3; ++repeat) EXPECT_EQ(Send(WithRid(item.path, item.plain, rid)), first);
        EXPECT_EQ(Cash(), cash) << item.path;
        if (item.cashAfter >= 0) {
            EXPECT_EQ(Cash(), item.cashAfter) << item.path;
        }
        EXPECT_EQ(server->Withdrawals().size(), withdrawals) << item.path;

        // Under a fresh rid it is a request of its own.
        EXPECT_EQ(Send(WithRid(item.path, item.plain, rid + "-next"))["code"].AsInt(), 0) << item.path;
    }
    EXPECT_EQ(Begin("slot")["level"].AsInt(), 2);
}

TEST_F(SandboxRepeats, ARidGivenToAnotherBodyIsRefusedAndARefusalIsNotKept) {
    server->SetBalance(Currency::Cash, 2);
    EXPECT_EQ(Send(WithRid("/zhanghu/qiafan", kWithdrawal))["code"].AsInt(), 1001);
    server->SetBalance(Currency::Cash, 3);
    EXPECT_EQ(Send(WithRid("/zhanghu/qiafan", kWithdrawal))["code"].AsInt(), 0);
    EXPECT_EQ(Send(WithRid("/zhanghu/jiaoyi", R"({"currency":"USD","total":1})"))["code"].AsInt(), 0);

    const std::string other = R"({"zichanleixing":8,"total":3,"zhifufangshi":"CashApp","shoukuanzhanghao":"me"})";
    EXPECT_EQ(Send(WithRid("/zhanghu/qiafan", other))["code"].AsInt(), 400);
    EXPECT_EQ(Cash(), 1);
    EXPECT_EQ(server->Withdrawals().size(), 1U);
}

TEST_F(SandboxRepeats, TwinsSentTogetherAreDoneOnceAndBothGetTheFirstAnswer) {
    server->SetBalance(Currency::Cash, 30);
    std::vector<Json> answers(8);
    std::vector<std::thread> twins;
    for (Json& answer : answers) twins.emplace_back([&] { answer = Send(WithRid("/zhanghu/qiafan", kWithdrawal)); });
    for (std::thread& twin : twins) twin.join();

    for (const Json& answer : answers) EXPECT_EQ(answer["code"].AsInt(), 0);
    EXPECT_EQ(Cash(), 27);
    EXPECT_EQ(server->Withdrawals().size(), 1U);
}

TEST_F(SandboxRepeats, AnAnswerIsKeptAcrossARestartForADay) {
    const TempFolder folder;
    Restart(folder.Path());
    SignIn();
    server->SetBalance(Currency::Cash, 7);
    const Json first = Send(WithRid("/zhanghu/qiafan", kWithdrawal));

    Restart(folder.Path());
    EXPECT_EQ(Send(WithRid("/zhanghu/qiafan", kWithdrawal)), first);
    EXPECT_EQ(Cash(), 4);

    clock->Advance(kAnswersKeptSeconds);
    EXPECT_EQ(Send(WithRid("/zhanghu/qiafan", kWithdrawal))["code"].AsInt(), 0);
    EXPECT_EQ(Cash(), 1);
}

TEST_F(SandboxRepeats, ARepeatTellsTheBalancesAsTheyAreNow) {
    const Json first = Send(WithRid("/game/event/end", R"({"game":"slot"})"));
    Post("/zhanghu/jiaoyi", Json::Object({{"currency", "USD"}, {"total", 2}}));
    const Json repeat = Send(WithRid("/game/event/end", R"({"game":"slot"})"));
    EXPECT_EQ(repeat["data"]["adv"]["rewards"], first["data"]["adv"]["rewards"]);
    for (const char* name : {"balances", "zhanghuyue"}) {
        EXPECT_EQ(repeat["data"]["adv"][name][1]["total"].AsDouble(), Cash()) << name;
    }
}

TEST_F(SandboxRepeats, ALoginSentAgainSignsInOnce) {
    const std::string plain = R"({"android_id":"tablet"})";
    const auto login = [&] {
        WebRequest request = SignedRequest(*server, "POST", "/user/login", plain);
        request.headers.emplace_back("rid", "fedcba9876543210");
        return Send(request)["data"];
    };
    const Json first = login();
    EXPECT_EQ(login(), first);
    EXPECT_EQ(login()["access_token"], first["access_token"]);
    EXPECT_EQ(first["extensions"]["sign_ins"].AsInt(), 1);
    EXPECT_EQ(SignIn("tablet")["extensions"]["sign_ins"].AsInt(), 2);
}

TEST_F(SandboxRepeats, APrizeThatCanBeHadOnceIsAnsweredAsItWasWhenAskedAgain) {
    const Json checkIn = End("checkin");
    EXPECT_EQ(End("checkin")["rewards"], checkIn["rewards"]);
    EXPECT_EQ(Cash(), 0.2);

    const Json gift = End("grading", Json::Object({{"level", 10}}));
    EXPECT_EQ(End("grading", Json::Object({{"level", 10}}))["rewards"], gift["rewards"]);
    EXPECT_EQ(Cash(), 0.7);

    const Json doubled = Double("grading")["data"];
    EXPECT_EQ(Cash(), 1.2);
    const Json again = Double("grading");
    EXPECT_EQ(again["code"].AsInt(), 0);
    EXPECT_EQ(again["data"]["rewards"], doubled["rewards"]);
    EXPECT_EQ(again["data"]["balances"], doubled["balances"]);
    EXPECT_EQ(Cash(), 1.2);

    const Json novice = Json::Object(
        {{"tixianleixing", 5}, {"total", 1}, {"zhifufangshi", "Paypal"}, {"shoukuanzhanghao", "me@example.com"}});
    EXPECT_EQ(Post("/zhanghu/gudingqiafan", novice)["code"].AsInt(), 0);
    EXPECT_EQ(Post("/zhanghu/gudingqiafan", novice)["code"].AsInt(), 0);
    EXPECT_EQ(server->Withdrawals().size(), 1U);

    // The next day's claim is a claim of its own.
    clock->Advance(kSecondsPerDay);
    EXPECT_EQ(End("checkin")["level"].AsInt(), 2);
    EXPECT_EQ(Cash(), 1.5);
}

TEST_F(SandboxRepeats, TheDispatcherMovesOnWhenAGameEndsNotWhenOneBegins) {
    const std::string first = Begin("multiple")["extensions"].Members().begin()->first;
    EXPECT_EQ(Begin("multiple")["extensions"].Members().begin()->first, first);
    EXPECT_EQ(Begin("multiple")["extensions"].Members().begin()->first, first);
    End("multiple");
    EXPECT_NE(Begin("multiple")["extensions"].Members().begin()->first, first);
}

}  // namespace

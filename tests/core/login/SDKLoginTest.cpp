#include "core/login/SDKLogin.h"

#include "core/device/PhoneInfoWrapper.h"
#include "core/login/LoginUserInfo.h"
#include "core/server/AccountRecords.h"
#include "core/server/ServerNet.h"
#include "frame/settings/SDKConfigSetting.h"
#include "platform/storage/Prefs.h"
#include "platform/web/CurlWebClient.h"
#include "sandbox/server/HttpsServer.h"
#include "support/ClientTest.h"

using namespace Torvane::SDK;
using platform::Json;
using sandbox::Script;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

class SDKLoginTest : public ClientTest {
protected:
    void Attribute(const std::string& data, const std::string& error = "") {
        SDKLogin::Inst().GetAppsFlyerCallBack()(data, error);
    }

    /// Of the sign-ins that have ended since this was last asked.
    std::vector<int> TakeCodes() {
        std::vector<int> codes;
        for (const LoginBackData& result : std::exchange(signIns, {})) codes.push_back(result.code);
        return codes;
    }

    std::string ChannelSent() { return server.Requests("/ab").back()["extensions"]["channel_sea"].Text(); }

    void SignInOver(platform::CurlWebClient& client) {
        BeginSignIn();
        Attribute(R"({"af_status":"Organic"})");
        do {
            client.WaitForActivity(5);
            runtime->Step(0);
        } while (client.Pending() > 0);
        Settle();
    }
};

Json Parsed(std::string_view text) {
    return Json::Parse(text).value();
}

TEST_F(SDKLoginTest, OverRealHttpsEndsInOneResultAndOneEventButOnlyWithATrustedCertificate) {
    TempFolder folder;
    sandbox::GameServer::Options options;
    options.folder = folder.Path();
    sandbox::HttpsServer https(options);

    const auto wary = std::make_shared<platform::CurlWebClient>();
    Connect(https.Server(), wary);
    SignInOver(*wary);
    EXPECT_THAT(TakeCodes(), ElementsAre(1));
    EXPECT_THAT(https.Server().Requests("/user/login"), IsEmpty());

    const auto trusting = std::make_shared<platform::CurlWebClient>(https.CertificateFile());
    Connect(https.Server(), trusting);
    const auto ready = Listen(eventType::LoginABServer);
    SignInOver(*trusting);
    Wait(61);
    EXPECT_THAT(TakeCodes(), ElementsAre(0));
    EXPECT_THAT(*ready, SizeIs(1));
    EXPECT_TRUE(LoginUserInfo::Identity());
    EXPECT_NE(FirstTier(LoginUserInfo::moneyWithdrawDatas()), nullptr);
    EXPECT_THAT(https.Server().Requests("/user/login"), SizeIs(1));
    EXPECT_THAT(https.Server().Requests("/ab"), SizeIs(1));
}

TEST_F(SDKLoginTest, KeepsWhatTheServerAnswered) {
    ShowCashAs("R", 7);
    const Json accounts = Parsed(R"([{"zichanleixing":0,"currency":"GOLD","total":1000},
        {"zichanleixing":8,"currency":"USD","total":1.5},{"zichanleixing":1,"currency":"GOLD","total":-2}])");
    web->Next("/user/login", Script::Set({{"data.zhanghuyue", accounts},
                                          {"data.uk", "u7"},
                                          {"data.extensions.active_days", "3"},
                                          {"data.extensions.register_days", "many"}}));
    web->Next("/ab", Script::Data(Parsed(R"([
        {"fields":[{"fkey":"RewardModel","fvalue":"1"},{"fkey":"force_display","fvalue":"9"}]},
        {"fields":[{"fkey":"RewardModel","fvalue":"0"},{"fkey":"force_display","fvalue":"1,2,3"},
                   {"fkey":"force_hide","fvalue":""}]}])")));
    const auto balances = Listen(eventType::AccountChange);
    const auto times = Listen(eventType::ServerTime);
    SignIn();

    ASSERT_THAT(signIns, SizeIs(1));
    EXPECT_THAT(signIns[0], testing::FieldsAre(0, 1000, 10.5, 1, "2026-01-15 12:00:00", 3, "u7", 0));
    EXPECT_EQ(LoginUserInfo::GetStoredAccount(eCurrency::GOLD_CASH), -2);
    EXPECT_THAT(SDKLogin::ForceDisplay(), ElementsAre("1", "2", "3"));
    EXPECT_THAT(SDKLogin::ForceHide(), IsEmpty());
    EXPECT_EQ(balances->at(0)[1].AsDouble(), 10.5);
    EXPECT_EQ(times->at(0)[0].Text(), "2026-01-15 12:00:00");
}

TEST_F(SDKLoginTest, TellsTheServerOfTheDeviceAndHandsItsExtensionsBack) {
    environment.wallClock = std::make_shared<platform::VirtualWallClock>(0, -210 * 60'000);
    Restart();
    web->Next("/user/login", Script::Set({{"data.extensions", Parsed(R"({"test":"b","debug":true})")}}));
    SignIn();

    const Json login = server.Requests("/user/login").at(0);
    EXPECT_EQ(login["shiqu"].Text(), "GMT-03:30");
    EXPECT_EQ(login["bid"].Text(), "bid-1");
    EXPECT_THAT(login.Dump(), HasSubstr(R"("qudao":null)"));
    EXPECT_THAT(server.Requests("/ab").at(0)["extensions"].Dump(),
                testing::StartsWith(R"({"test":"b","debug":false,"vpn":false,"root":false,"agency":false,)"
                                    R"("white_list":"gaid-1","channel_sea":"Organic","productversioncode":)"));
}

TEST_F(SDKLoginTest, TheEventWaitsForTheLaterOfStrategyAndTiersAndComesAgainWithEachFetch) {
    for (const char* late : {"/ab", "/zhanghu/qiaduoshaofan"}) {
        SCOPED_TRACE(late);
        Restart();
        const auto ready = Listen(eventType::LoginABServer);
        web->Next(late, Script::Real().Held());
        SignIn();
        EXPECT_THAT(*ready, IsEmpty());
        web->Release();
        Settle();
        EXPECT_THAT(*ready, SizeIs(1));

        web->Next("/zhanghu/qiaduoshaofan", Script::Drop());
        SDKLogin::Inst().FetchAb("entrance", nullptr);
        Settle();
        EXPECT_THAT(*ready, SizeIs(2));
        EXPECT_NE(FirstTier(LoginUserInfo::coinWithdrawDatas()), nullptr) << "a failed fetch keeps the tiers";
        EXPECT_THAT(TakeCodes(), ElementsAre(0));
    }
}

TEST_F(SDKLoginTest, AnyBadAnswerEndsTheChainOnceWithAFailure) {
    const std::vector<Script> answers = {
        Script::Drop(),
        Script::Refuse(),
        Script::Data({}),
        Script::Data(7),
        Script::Raw(""),
        Script::Status(502, "<html>"),
        Script::Enciphered(R"({"code":0,"msg":"ok","data":{"uk)"),
        Script::Enciphered(R"({"code":"0","msg":"ok","data":{}})"),
        Script::Enciphered(R"({"code":0,"msg":"ok","data":)" + std::string(200'000, '[')),
    };
    for (const std::string path : {"/user/login", "/ab"}) {
        for (std::size_t i = 0; i < answers.size(); ++i) {
            SCOPED_TRACE(path + " answer " + std::to_string(i));
            Restart();
            web->ClearScripts();
            web->Always(path, answers[i]);
            const auto ready = Listen(eventType::LoginABServer);
            SignIn();
            EXPECT_THAT(TakeCodes(), ElementsAre(1));
            EXPECT_THAT(*ready, IsEmpty());
            EXPECT_EQ(LoginUserInfo::SDKState(), path == "/ab" ? SDKState::Failed : SDKState::Initing);
        }
    }
}

TEST_F(SDKLoginTest, WithoutCredentialsNothingIsSent) {
    SDKConfigSetting::Required().appSecret.clear();
    SignIn();
    EXPECT_THAT(TakeCodes(), ElementsAre(-1));
    EXPECT_THAT(web->Sent(), IsEmpty());
    EXPECT_EQ(LoginUserInfo::SDKState(), SDKState::None);
}

TEST_F(SDKLoginTest, WithoutAChannelItGoesOnAfterAMinute) {
    const std::pair<const char*, const char*> answers[] = {{"", "timed out"}, {"not json", ""}};
    for (const auto& [data, error] : answers) {
        Restart();
        const std::size_t uploads = UploadedUserInfo().size();
        BeginSignIn();
        Settle();
        Attribute(data, error);
        Wait(59);
        EXPECT_THAT(TakeCodes(), IsEmpty());
        Wait(2);
        EXPECT_THAT(TakeCodes(), ElementsAre(0));
        EXPECT_EQ(ChannelSent(), "unknown");
        EXPECT_GT(UploadedUserInfo().size(), uploads);
    }
    EXPECT_TRUE(log.Contains("获取af失败:timed out"));
}

TEST_F(SDKLoginTest, AnAnswerDuringTheWaitEndsItAndTheNextLaunchDoesNotWait) {
    BeginSignIn();
    Wait(5);
    Attribute(R"({"media_source":"poster","af_status":"Non-organic"})");
    Settle();
    EXPECT_THAT(TakeCodes(), ElementsAre(0));
    Wait(61);
    EXPECT_THAT(server.Requests("/ab"), SizeIs(1));
    EXPECT_THAT(UploadedUserInfo(), SizeIs(1));
    EXPECT_EQ(Uploaded("user_is_channel").at(0)[15], R"({"state":"1"})");

    Restart();
    BeginSignIn();
    Settle();
    EXPECT_THAT(TakeCodes(), ElementsAre(0));
    EXPECT_EQ(ChannelSent(), "poster");
}

TEST_F(SDKLoginTest, AnEarlyAnswerThatNamesNoChannelDoesNotStallTheChain) {
    BeginSignIn();
    Attribute("{}");
    Settle();
    EXPECT_THAT(TakeCodes(), ElementsAre(0));
    EXPECT_EQ(ChannelSent(), "unknown");
}

TEST_F(SDKLoginTest, AFailingListenerDoesNotCostTheHostItsResult) {
    GameEventManager::AddEvent(eventType::AccountChange, [] { throw std::runtime_error("broken label"); });
    SignIn();
    EXPECT_THAT(TakeCodes(), ElementsAre(0));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken label")));
}

TEST_F(SDKLoginTest, AnInvitersCodeIsBoundAfterTheLoginAndOnlyUntilItIsAccepted) {
    const std::string invited = R"({"media_source":"af_app_invites","inviteCode":"FRIEND"})";
    web->Next("PUT /game/invitation", Script::Refuse());
    web->Always("PUT /game/invitation", Script::Data({}));
    BeginSignIn();
    Attribute(invited);
    EXPECT_THAT(web->Sent("PUT /game/invitation"), IsEmpty());
    Settle();
    EXPECT_THAT(web->Sent("PUT /game/invitation"), SizeIs(1));
    for (int i = 0; i < 2; ++i) {
        Attribute(invited);
        Settle();
    }
    EXPECT_THAT(web->Sent("PUT /game/invitation"), SizeIs(2));
}

TEST_F(SDKLoginTest, TheTokenAndThePayoutAccountReachNoLogAndNoRecord) {
    SignIn();
    const std::string token = SDKLogin::VRXData().value().access_token;
    const std::string payee = "payee@mail.test";
    ASSERT_THAT(token, Not(IsEmpty()));
    ServerNet::WithdrawApply({8, 5, "Paypal", payee}, nullptr);
    ServerNet::WithdrawFixedApply({payee, 2, 5, "Paypal"}, nullptr);
    // The text of an unreadable answer becomes the message of a timing report.
    web->Next("/game/event/begin", Script::Enciphered(R"({"access_token":")" + token + R"(","to":")" + payee));
    ServerNet::BeginGame("slot", nullptr, false);
    Wait(61);

    ASSERT_THAT(Uploaded("network_time_gamebegin"), SizeIs(1));
    for (const std::string& secret : {token, payee}) {
        EXPECT_FALSE(log.Contains(secret));
        for (const Json& batch : server.Requests("/stat")) EXPECT_THAT(batch.Dump(), Not(HasSubstr(secret)));
    }
}

}  // namespace

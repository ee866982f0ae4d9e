#include "core/server/ServerNet.h"

#include "core/login/LoginUserInfo.h"
#include "core/server/AccountRecords.h"
#include "core/server/SocialRecords.h"
#include "frame/settings/TvCurrencyConfig.h"
#include "platform/web/Url.h"
#include "support/ClientTest.h"

using namespace Torvane::SDK;
using platform::Json;
using sandbox::Script;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::SizeIs;

namespace {

class ServerNetTest : public ClientTest {
protected:
    ServerNetTest() { SignIn(); }

    void Answer(const std::string& path, std::string_view data) {
        web->Next(path, Script::Data(Json::Parse(data).value()));
    }
    ServerNet::GameReply Keep() {
        return [this](const ExcitationRewardRes& answer) { reply = answer; };
    }

    ExcitationRewardRes reply;
};

TEST_F(ServerNetTest, OnlyCashIsConvertedForDisplayAndOnlyWithLocalisation) {
    ShowCashAs("R", 7);
    for (const eCurrency currency : platform::MembersOf<eCurrency>()) LoginUserInfo::SetAccount(currency, 1.5);
    EXPECT_EQ(LoginUserInfo::GetAccount(eCurrency::USD), 10.5);
    EXPECT_EQ(LoginUserInfo::GetAccount(eCurrency::GOLD), 1.5);
    EXPECT_EQ(LoginUserInfo::GetAccount(eCurrency::LUCKY_SLOT), 1.5);

    const auto preAward = [this](const std::string& entry) {
        Answer("/game/event/begin", R"({"adv":{"pre_award":)" + entry + "}}");
        ServerNet::BeginGame("plumplum__autogame", Keep(), false);
        Settle();
        return reply.data.value().adv.value().pre_award.value().total;
    };
    EXPECT_EQ(preAward(R"({"zichanleixing":8,"total":"0.5"})"), "3.5");
    EXPECT_EQ(preAward(R"({"zichanleixing":0,"total":"0.5"})"), "0.5");
    EXPECT_EQ(preAward(R"({"zichanleixing":8,"total":"lots"})"), "lots");

    TvCurrencyConfig::Required().enableLocalization = false;
    EXPECT_EQ(preAward(R"({"zichanleixing":8,"total":"0.5"})"), "0.5");
    EXPECT_EQ(LoginUserInfo::GetAccount(eCurrency::USD), 1.5);
}

TEST_F(ServerNetTest, EndingAGameStoresTheSoundBalancesUnconverted) {
    ShowCashAs("R", 7);
    LoginUserInfo::SetAccount(eCurrency::GOLD, 40.0);
    Answer("/game/event/end", R"({"adv":{
        "balances":[{"currency":"USD","total":"2"},{"currency":"GOLD","total":"-1"},{"currency":"GOLD","total":"x"},
                    {"currency":"XYZ","total":"9"}],
        "rewards":[{"zichanleixing":8,"total":"0.5"},{"zichanleixing":8,"total":"0.5"}]}})");
    ServerNet::EndGame("slot", 12, Keep(), false);
    Settle();

    EXPECT_EQ(LoginUserInfo::GetStoredAccount(eCurrency::USD), 2);
    EXPECT_EQ(LoginUserInfo::GetAccount(eCurrency::GOLD), 40);
    EXPECT_EQ(LoginUserInfo::GetAccount(eCurrency::NONE), 0);
    ASSERT_NE(reply.GetAdv(), nullptr);
    EXPECT_EQ(reply.GetAdv()->FirstReward()->total, "3.5");
    EXPECT_EQ(reply.GetAdv()->rewards->at(1).total, "0.5");
}

TEST_F(ServerNetTest, WhetherEndingAGameTellsTheScreens) {
    const auto quietly = [] { ServerNet::EndGame("slot", nullptr, false, false); };
    const auto loudly = [] { ServerNet::EndGame("slot", nullptr, false, true); };
    const auto byLevel = [] { ServerNet::EndGame("slot", 3, nullptr, false); };
    const auto byRecord = [] { ServerNet::EndGame(Json::Object({{"game", "slot"}}), nullptr, false); };
    const std::tuple<platform::Action, const char*, std::size_t> cases[] = {
        {quietly, R"({"adv":{"balances":[],"rewards":[{}]}})", 0},
        {loudly, R"({"adv":{"balances":[],"rewards":[]}})", 1},
        {byLevel, R"({"adv":{"balances":[],"rewards":[{}]}})", 1},
        {loudly, R"({"adv":{"balances":[]}})", 0},
        {byRecord, R"({"adv":{"balances":[]}})", 1},
        {byRecord, R"({"adv":{"rewards":[{}]}})", 0},
        {loudly, "{}", 0},
    };
    for (const auto& [end, data, expected] : cases) {
        const auto notices = Listen(eventType::AccountChange);
        Answer("/game/event/end", data);
        end();
        Settle();
        EXPECT_THAT(*notices, SizeIs(expected)) << data;
    }
}

TEST_F(ServerNetTest, DoublingStoresBalancesByAssetType) {
    ShowCashAs("R", 2);
    LoginUserInfo::SetCurrency(eCurrency::CNY);
    const auto notices = Listen(eventType::AccountChange);
    Answer("/game/slot/doubled", R"({"rewards":[{"zichanleixing":8,"total":"0.25"}],"balances":[
        {"zichanleixing":0,"total":"70"},{"zichanleixing":8,"currency":"USD","total":"3"},
        {"zichanleixing":2,"currency":"GOLD","total":"1"}]})");
    std::string shown;
    ServerNet::DoubleReward(
        "slot", [&](const DoubledRes& doubled) { shown = doubled.data.value().FirstReward()->total; }, false);
    Settle();

    EXPECT_EQ(shown, "0.5");
    EXPECT_EQ(LoginUserInfo::GetStoredAccount(eCurrency::CNY), 3);
    ASSERT_THAT(*notices, SizeIs(1));
    EXPECT_EQ(notices->at(0)[0].AsDouble(), 70);
    EXPECT_EQ(notices->at(0)[1].AsDouble(), 6);
}

TEST_F(ServerNetTest, TheSandboxUnderstandsTheRequestsAndItsRepliesFitTheRecords) {
    std::vector<int> codes;
    const auto keepCode = [&](const MsgAckRoot& answer) { codes.push_back(answer.code); };
    const auto keepSuccess = [&](bool success, const auto&) { codes.push_back(success ? 0 : 1); };
    AccountPayRequest credit;
    credit.currency = "GOLD";
    credit.total = 25;

    ServerNet::AccountPay(credit, keepCode);
    ServerNet::FetchGameConfig("RewardConfig", keepSuccess);
    ServerNet::WithdrawRecord({8, 0}, keepCode, false);
    ServerNet::FetchInviteList(keepSuccess);
    ServerNet::SendGetRecruitInfo(keepCode);
    ServerNet::SendGetRaffleRecord<MsgAckRoot>(keepCode, false);
    ServerNet::BeginGame("plumplum", keepCode, false);
    ServerNet::EndGame("plumplum", 12, keepCode, false);
    Settle();

    EXPECT_EQ(codes, std::vector<int>(8, 0));
    EXPECT_EQ(server.Requests("/zhanghu/jiaoyi").at(0).Dump(),
              R"({"currency":"GOLD","shijianbianma":"12800","shijian":"开发者消耗","total":25,"extra":0})");
    const Json end = server.Requests("/game/event/end").at(0);
    EXPECT_EQ(end["cached"].Dump(), R"({"interstitial":1,"video":1,"native":1})");
    EXPECT_EQ(end["props"]["qudao"].Text(), "Organic");
    EXPECT_EQ(end["exts"].Dump(),
              R"({"ticket":null,"level":12,"lasted":0,"pieceId":null,"raffleId":null,"discount":0})");
    EXPECT_EQ(LoginUserInfo::GetAccount(eCurrency::GOLD), server.Balance(sandbox::Currency::Coins));
}

TEST_F(ServerNetTest, TiersOfOneAmountBecomeOne) {
    ShowCashAs("R", 2);
    // Once converted, the first amount equals the last one as it was received.
    Answer("/zhanghu/qiaduoshaofan", R"({"COIN":[{"zhifufangshi":"A","total":5,"cost":1,"paymentTypes":["Z"]},
        {"zhifufangshi":"B","total":5,"cost":2},{"zhifufangshi":"A","total":10}]})");
    WithdrawTiers tiers;
    const auto keep = [&](bool, const WithdrawTiers& list) { tiers = list; };
    ServerNet::WithdrawLimit(0, keep);
    Settle();

    ASSERT_THAT(tiers, testing::Pointee(SizeIs(2)));
    EXPECT_THAT(tiers->at(0), FieldsAre("A", 10, 1, 0, 0, ElementsAre("A", "B"), 0, "R", testing::_));
    EXPECT_THAT(tiers->at(1), FieldsAre("A", 20, 0, 0, 0, ElementsAre("A"), 0, "R", testing::_));

    Answer("/zhanghu/qiaduoshaofan", R"({"COIN":[{}]})");
    ServerNet::WithdrawLimit(8, keep);
    Settle();
    EXPECT_EQ(tiers, nullptr);
}

TEST_F(ServerNetTest, AnEmptyConfigurationIsAFailure) {
    std::vector<bool> outcomes;
    Answer("/game/config", R"({"list":[]})");
    ServerNet::FetchGameConfig("RewardConfig", [&](bool success, const auto&) { outcomes.push_back(success); });
    Settle();
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_TRUE(log.Contains("未找到任何配置"));
}

TEST_F(ServerNetTest, ACodeStaysOneSegmentOfItsPath) {
    const auto lastPath = [this] { return platform::UrlPath(web->Sent().back().url); };
    ServerNet::DoubleReward("../a?b", nullptr, false);
    EXPECT_EQ(lastPath(), "/game/..%2Fa%3Fb/doubled");
    ServerNet::StatInviteTask("a/b");
    EXPECT_EQ(lastPath(), "/game/end/a%2Fb");
    ServerNet::SendGetRecruitDetail("a#b", nullptr);
    EXPECT_EQ(lastPath(), "/game/recruit/a%23b");
}

TEST_F(ServerNetTest, AGenericRequestIsAPostOrAGetOrNothing) {
    int answers = 0;
    for (const char* method : {"PoSt", "get", "put"}) {
        ServerNet::VrxRequest<Json, MsgAckRoot>(
            Json::Object(), "/custom", [&](const MsgAckRoot&) { ++answers; }, false, method, 3);
    }
    Settle();
    EXPECT_EQ(answers, 2);
    EXPECT_THAT(web->Sent("GET /custom"), SizeIs(1));
    EXPECT_EQ(web->Sent("POST /custom").at(0).timeoutSeconds, 3);
}

TEST(DailyLimits, AreReadByWholeKeys) {
    EXPECT_THAT(ServerNet::StringToObject(R"({"plumplum":{"envelope":2,"dailyEnvelope":1,"dailyEnvelopeMax":5}})"),
                FieldsAre("plumplum", 2, 1, 5));
    EXPECT_THAT(ServerNet::StringToObject(R"({"envelopes":{"dailyEnvelopeMax":5,"dailyEnvelope":"1"}})"),
                FieldsAre("envelopes", 0, 1, 5));
    EXPECT_THAT(ServerNet::StringToObject(R"({"a":{"envelope":1.5,"dailyEnvelope":null}})"), FieldsAre("a", 0, 0, 0));
    EXPECT_THAT(ServerNet::StringToObject("null"), FieldsAre("", 0, 0, 0));
}

}  // namespace

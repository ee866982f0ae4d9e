#include "core/facade/Tv.h"
#include "core/facade/TvSDK.h"
#include "core/login/LoginUserInfo.h"
#include "support/ClientTest.h"
#include "support/GameRoutes.h"

using namespace platform;
using namespace Torvane::SDK;
using sandbox::Script;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kGameBlock = R"({"vid":"v1","adv":{
    "ads":{"preload":{"video":2}}, "total":9, "doubled":2, "begin_countdown":"30", "play_countdown":null,
    "extensions_json":{"action":"{\"interstitial\":true,\"interstitialMax\":4}"},
    "extensions":{"a":{"inteval":1,"type":1}, "b":{"inteval":20,"type":2}, "c":[1], "d":"text"},
    "pre_award":{"zichanleixing":8,"currency":"USD","total":"0.25"},
    "rewards":[{"zichanleixing":8,"currency":"USD","total":"1.5"},{"total":"many"}],
    "balances":[{"zichanleixing":8,"currency":"USD","total":"4"},{"currency":"SHELLS","total":"1"}]}})";

class LibraryTest : public ClientTest {
protected:
    LibraryTest() { SignIn(); }

    void Answer(const std::string& pattern, const std::string& data) {
        web->Next(pattern, Script::Data(Json::Parse(data).value()));
    }

    /// A callback that keeps its arguments in `heard`, as a JSON array.
    auto Noting() {
        return [this](const auto&... values) { heard = Json::Array({ToJson(values)...}); };
    }

    const Json& Heard() {
        Settle();
        return heard;
    }

    Json heard;
};

TEST_F(LibraryTest, ASettlementIsConvertedForDisplayAndItsBalancesStoredAsTheyAre) {
    ShowCashAs("R", 2);
    const auto notices = Listen(eventType::AccountChange);
    Answer(kEnd, kGameBlock);
    TvSDK::GameNet::Settle("game", Noting(), std::nullopt, false);

    const auto data = FromJson<TvGameSettleData>(Heard()[3]).value();
    EXPECT_EQ(data.rewards.at(0).total, 3);
    EXPECT_EQ(data.rewards.at(1).total, 0);
    EXPECT_EQ(data.pre_award->total, 0.5);
    EXPECT_EQ(data.begin_countdown, 30);
    EXPECT_EQ(data.ads->preload->video, 2);
    EXPECT_EQ(data.insForClose->interstitialMax, 4);
    EXPECT_EQ(LoginUserInfo::GetStoredAccount(eCurrency::USD), 4);
    EXPECT_THAT(*notices, IsEmpty());

    Answer(kEnd, R"({"adv":{"balances":[]}})");
    TvSDK::GameNet::Settle("game", {}, std::nullopt, true);
    Settle();
    EXPECT_EQ(notices->size(), 1u);
}

TEST_F(LibraryTest, ExtraFieldsGoOutTypedAndUnknownOnesAreDropped) {
    TvSDK::GameNet::Settle("game", {}, EventMap{{"discount", "0.5"}, {"colour", "red"}}, false);
    Settle();
    const Json exts = server.Requests(kEnd).at(0)["exts"];
    EXPECT_EQ(exts["discount"].Dump(), "0.5");
    EXPECT_FALSE(exts.Has("colour"));

    TvSDK::GameNet::Settle("game", Noting(), EventMap{{"level", "high"}}, false);
    EXPECT_EQ(Heard()[1].Text(), "-1");
    EXPECT_EQ(server.Requests(kEnd).size(), 1u);
}

TEST_F(LibraryTest, EveryGameCallReportsARefusalAndSurvivesAnEmptySuccess) {
    const Action calls[] = {
        [this] { TvSDK::GameNet::Fetch("game", Noting()); },
        [this] { TvSDK::GameNet::Settle("game", Noting(), std::nullopt, true); },
        [this] { TvSDK::GameNet::Double("game", Noting()); },
        [this] { TvSDK::GameNet::CustomzieSettle("game", Noting()); },
    };
    for (const Action& call : calls) {
        web->Next("/game/*", Script::Refuse(7, "no"));
        call();
        EXPECT_EQ(Heard().Dump(), R"([false,"7","no",null])");
        Answer("/game/*", "null");
        call();
        EXPECT_EQ(Heard()[0], Json(true));
    }
}

TEST_F(LibraryTest, ACustomSettlementTakesItsPaceFromTheLastBlockThatIsOne) {
    Answer(kEnd, kGameBlock);
    TvSDK::GameNet::CustomzieSettle("game", Noting());
    EXPECT_EQ(Heard()[3]["inteval"], Json(20));
    EXPECT_EQ(heard[3]["type"], Json(2));
    EXPECT_EQ(heard[3]["rewards"][0]["total"], Json(1.5));
}

TEST_F(LibraryTest, TheRemoteConfigurationArrivesByItem) {
    TvSDK::GameNet::FetchGameConfig("RewardConfig", Noting());
    EXPECT_EQ(Heard()[1][0]["id"].Text(), "RewardConfig");
    EXPECT_TRUE(heard[1][0]["config"].IsObject());

    Answer("/game/config", R"({"list":[]})");
    Tv::GameNet::FetchGameConfig("RewardConfig", Noting());
    EXPECT_EQ(Heard().Dump(), "[false,[]]");
}

TEST_F(LibraryTest, ARawSettlementKeepsTheRequestAndTheAssetTypes) {
    Answer(kEnd, kGameBlock);
    Tv::GameNet::Settle(Json::Object({{"game", "mine"}}), Noting());
    const auto response = FromJson<TvGameFetchResponse>(Heard()[1]).value();
    EXPECT_EQ(response.vid, "v1");
    EXPECT_EQ(response.adv.balances.at(0).assetsType, 8);
    EXPECT_EQ(response.adv.pre_award->total, 0.25f);
    EXPECT_THAT(response.adv.extensions, testing::StartsWith(R"({"a":{"inteval":1)"));

    Answer("/game/mine/doubled", "null");
    Tv::GameNet::Double("mine", Noting());
    EXPECT_EQ(Heard().Dump(), "[false,null]");
}

TEST_F(LibraryTest, TiersComeInTheOrderCoinCashMicroRepeatNovice) {
    Answer("/zhanghu/qiaduoshaofan", R"({"CASH":[{"total":2,"zhifufangshi":"card","extensions":{"match":true}}],
        "COIN":[{"total":1}], "MICRO":[{"total":3}], "INVITE":[{"total":4}], "NEWEST":[{"total":5}]})");
    Tv::VrxNet::FetchWithdrawList(Noting());
    for (int list = 1; list <= 5; ++list) EXPECT_EQ(Heard()[list][0]["total"], Json(list));
    EXPECT_EQ(heard[2][0]["paymentMethod"].Text(), "card");
    EXPECT_EQ(heard[2][0]["extensions"].Text(), R"({"match":true,"conditions":[]})");
}

TEST_F(LibraryTest, TheHistoryComesUnderEitherSetOfNames) {
    const char* history = R"({"total":2,"zhanghuyue":[{"zichanleixing":8,"currency":"USD","total":7}],
        "list":[{"id":"w","zichanleixing":8,"zhifufangshi":"card","total":2,"status":3,"tixianshijian":"99"}]})";
    Answer("/zhanghu/qiafan", history);
    Tv::VrxNet::FetchWithdrawHistroy(8, 1, Noting());
    EXPECT_EQ(Heard()[1].Dump(),
              R"({"total":2,"recordList":[{"id":"w","assetsType":8,"paymentType":"card","total":2,"status":3,)"
              R"("withdrawDate":"99"}],"accountList":[{"id":"","assetsType":8,"currency":"USD","total":7}]})");

    Answer("/zhanghu/qiafan", history);
    TvSDK::VrxNet::FetchMicroTXHistory(TvEnum::WITHDRAW_COIN, Noting());
    EXPECT_EQ(Heard()[2], Json::Parse(history).value()["list"]);

    TvSDK::VrxNet::FetchMicroTXHistory(TvEnum::WITHDRAW_COIN, {});
    Settle();
    EXPECT_EQ(server.Requests("/zhanghu/qiafan").back()["zichanleixing"].Text(), "8");
}

TEST_F(LibraryTest, AHostCanAskForStrategiesAndPathsOfItsOwn) {
    Answer("/ab", R"([{"biz":"mine","fields":[{"fkey":"k","fvalue":"v"}]}])");
    Tv::StrategyNet::Fetch("mine", Noting());
    EXPECT_EQ(Heard()[1]["data"][0]["fields"][0]["fvalue"].Text(), "v");

    web->Next("GET /mine", Script::Refuse(3, "later"));
    Tv::GameNet::Request<TvBaseResponse>(Json(), "/mine", Noting(), "get", 5);
    EXPECT_EQ(Heard().Dump(), R"([{"code":3,"msg":"later"}])");
}

}  // namespace

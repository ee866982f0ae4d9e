#include "platform/crypto/Crypto.h"
#include "platform/crypto/Gzip.h"
#include "platform/resources/Resources.h"
#include "platform/text/Strings.h"
#include "platform/text/Unicode.h"
#include "platform/web/Url.h"
#include "sandbox/server/games/ChestGames.h"
#include "sandbox/server/routes/RaffleRoutes.h"
#include "support/GameServerTest.h"

namespace {

using namespace sandbox;
using SandboxGames = GameServerTest;

constexpr const char* kGun = "plumplum__autogame";

TEST_F(SandboxGames, AnEndPaysWhatWasPromisedAndDoublesOnceHoweverOftenAsked) {
    EXPECT_EQ(Double(kGun)["code"].AsInt(), 1004);
    const Json promised = Begin(kGun)["pre_award"];
    EXPECT_EQ(Begin(kGun)["pre_award"], promised);
    EXPECT_EQ(Cash(), 0);

    const Json block = End(kGun);
    EXPECT_EQ(block["rewards"][0], promised);
    EXPECT_EQ(block["balances"][1]["total"], promised["total"]);
    EXPECT_EQ(Begin(kGun)["pre_award"], block["pre_award"]);

    EXPECT_EQ(Double("plumplum")["code"].AsInt(), 1004);
    EXPECT_EQ(Double(kGun)["data"]["rewards"][0], promised);
    EXPECT_EQ(Double(kGun)["data"]["rewards"][0], promised);
    EXPECT_DOUBLE_EQ(Cash(), 2 * *promised["total"].AsDouble());
}

TEST_F(SandboxGames, ADiscountLeavesWholeCentsAndABadOneCostsNoPlay) {
    server->SetGame("fixed", std::make_shared<ChestGame>(ChestGame::Rules{.leastCents = 30, .mostCents = 30}));
    for (const Json& discount : {Json(7), Json(-1), Json("half")}) {
        EXPECT_TRUE(End("fixed", Json::Object({{"discount", discount}})).IsNull());
    }
    EXPECT_EQ(Begin("fixed")["extensions"]["fixed"]["dailyEnvelope"].AsInt(), 0);

    const std::pair<double, const char*> cases[] = {{0.2857143, "0.09"}, {0.001, "0.01"}, {0, "0.3"}, {1, "0.3"}};
    for (const auto& [discount, paid] : cases) {
        EXPECT_EQ(End("fixed", Json::Object({{"discount", discount}}))["rewards"][0]["total"].Text(), paid);
    }
    EXPECT_EQ(Cash(), 0.7);
}

TEST_F(SandboxGames, TheDailyLimitHoldsUntilTheNextDay) {
    server->SetGame("twice*", std::make_shared<ChestGame>(ChestGame::Rules{.mostPerDay = 2}));
    End("twice__a");
    EXPECT_EQ(End("twice__a")["extensions"].Dump(),
              R"({"twice__a":{"envelope":2,"dailyEnvelope":2,"dailyEnvelopeMax":2}})");
    EXPECT_TRUE(End("twice__a").IsNull());
    EXPECT_FALSE(End("twice__b").IsNull());

    clock->Advance(kSecondsPerDay);
    EXPECT_EQ(End("twice__a")["extensions"].Dump(),
              R"({"twice__a":{"envelope":3,"dailyEnvelope":1,"dailyEnvelopeMax":2}})");
}

TEST_F(SandboxGames, TheRewardConfigCarriesAPackedGunTable) {
    server->SetConfigValue("RewardConfig.popConfig.popGlobal.popProbability", 99);
    const Json config =
        Post("/game/config", Json::Object({{"biz_codes", "RewardConfig"}}))["data"]["list"][0]["config"];
    EXPECT_EQ(config["popConfig"]["popGlobal"]["popProbability"].AsInt(), 99);

    const std::string utf16 = platform::Gunzip(platform::FromBase64(config["gunLevelConfig"].Text()).value()).value();
    EXPECT_EQ(Json::Parse(platform::Utf16ToUtf8(utf16)).value()[1].Dump(), R"({"lv":2,"exp":2,"skin":2,"reward":0.1})");
    EXPECT_EQ(Post("/game/config", Json::Object({{"biz_codes", "Other"}}))["data"]["list"].Size(), 0U);
}

TEST_F(SandboxGames, TheLuckyNumberStaysHiddenUntilTheDraw) {
    server->WithPlayer([](Account& player) {
        RecordTicket(player, {.title = "Kite", .number = "17", .luckyNumber = "42", .drawAt = player.Now() + 60});
    });
    EXPECT_EQ(Get("/game/raffle")["data"][0]["luckyNo"].Text(), "-");
    clock->Advance(60);
    EXPECT_EQ(Get("/game/raffle")["data"][0]["luckyNo"].Text(), "42");
}

TEST_F(SandboxGames, PartnersHaveTheirPicturesAndLeaveTheListWhenJoined) {
    GameServer pictures({.pictureFolder = platform::Resources::FindContentDir() / "pictures/Sandbox"});
    const Json partners = Get("/game/recruit")["data"];
    ASSERT_GT(partners.Size(), 0U);
    for (const Json& partner : partners.Items()) {
        const Json detail = Get("/game/recruit/" + partner["game"].Text())["data"];
        for (const std::string& address : platform::Split(partner["icon"].Text() + "," + detail["img"].Text(), ',')) {
            EXPECT_EQ(pictures.Handle({"GET", platform::UrlPath(address)}).status, 200) << address;
        }
        Post("/game/recruit", Json::Object({{"game", partner["game"]}, {"type", "1"}}));
    }
    EXPECT_EQ(Get("/game/recruit")["data"].Dump(), "[]");
}

}  // namespace

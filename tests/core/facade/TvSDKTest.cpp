#include "core/facade/Gate.h"
#include "core/facade/LevelGifts.h"
#include "core/login/LoginUserInfo.h"
#include "core/server/GameRecords.h"
#include "frame/view/Global.h"
#include "platform/input/Probe.h"
#include "platform/scene/Canvas.h"
#include "support/EventRecorder.h"
#include "support/HeardDelegate.h"
#include "support/SdkTest.h"
#include "support/Settings.h"

using namespace platform;
using namespace Torvane::SDK;
using sandbox::Script;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TvSDKTest : public SdkTest {
protected:
    TvSDKTest() {
        // Its window would open at the sign-in and ask for a banner.
        ReplaceSetting(environment.settings, "SDKConfigSetting", "novice", false);
        device.SetAdMode(sandbox::AdMode::Reward);
        Launch();
    }

    ResultCallback Noting() {
        return [this](bool success, const std::string& text) { results.push_back(success ? "ok" : "failed " + text); };
    }

    void AnswerGame(const std::string& path, const std::string& code, const std::string& adv) {
        web->Next(path, Script::Data(Json::Object({{"adv", Json::Parse(adv).value()}})).ForGame(code));
    }

    std::shared_ptr<HeardDelegate> delegate = std::make_shared<HeardDelegate>();
    std::vector<std::string> results;
};

TEST_F(TvSDKTest, AGateTellsAndTracksWhyItRefuses) {
    server.SetStrategyField("entrance", "force_hide", "5,13,17");
    EventRecorder events;
    std::vector<ResultType> codes;
    const auto noteCode = [&](const AchievementConfig& config) { codes.push_back(config.code); };

    EXPECT_FALSE(kTurntableGate.Admits(delegate));
    EXPECT_FALSE(kBubbleGate.Admits(DelegatePtr()));
    EXPECT_FALSE(kAchievementGate.Admits(noteCode));
    EXPECT_THAT(events.Take(), ElementsAre("Turntable_touchoff result=0 reason=SDK未初始化",
                                           "foam_touchoff result=0 reason=SDK未初始化 code:",
                                           "achievement_touchoff result=0 reason=SDK未初始化"));
    Init();
    events.Take();
    EXPECT_TRUE(kTurntableGate.Admits(delegate)) << "asking too early must not switch the feature off";
    EXPECT_TRUE(kPassGate.Admits(delegate)) << "the pass checks its entrance itself";
    EXPECT_FALSE(kSignInGate.Admits(delegate));
    EXPECT_FALSE(kAchievementGate.Admits(noteCode));
    EXPECT_THAT(events.Take(), ElementsAre("Checkin_beginfailed result=0 reason=非激励用户或强制隐藏",
                                           "achievement_touchoff result=0 reason=不是激励用户"));
    EXPECT_THAT(delegate->calls, ElementsAre("OnFailed NotInitialized", "OnFailed ServerNo"));
    EXPECT_THAT(codes, ElementsAre(ResultType::NotInitialized, ResultType::ServerNo));
}

TEST_F(TvSDKTest, InitSignsInStartsTheAdsAndQuietensTheLog) {
    Log::SetErrorsOnly(false);
    Init();
    ASSERT_EQ(signIns.size(), 1u);
    EXPECT_EQ(signIns[0].code, LoginBackData::kSignedIn);
    EXPECT_TRUE(TvSDK::Torvane::Identy());
    EXPECT_FALSE(TvSDK::IsOrganic());
    EXPECT_TRUE(Log::ErrorsOnly());

    TvSDK::Ads::ShowVideo("a_video", {}, {}, [&] { results.push_back("paid"); });
    Wait(3);
    TvSDK::Ads::ShowInterstitial("an_ins", [&] { results.push_back("closed"); }, {});
    Wait(3);
    EXPECT_THAT(results, ElementsAre("paid", "closed"));
    EXPECT_THAT(device.PlacementsShown(), ElementsAre("a_video", "an_ins"));

    device.SetAdMode(sandbox::AdMode::None);
    TvSDK::Ads::ShowVideo("a_video", {}, {}, {});
    EXPECT_TRUE(Probe::Find("GameToastView/middleDownTip"));
}

TEST_F(TvSDKTest, PayingDebitsWhateverTheSignAndTellsEveryListener) {
    server.SetBalance(sandbox::Currency::Coins, 10);
    Init();
    std::vector<double> coins;
    for (int i = 0; i < 2; ++i)
        TvSDK::Torvane::SetAccountChangeBack([&](double coin, double) { coins.push_back(coin); });

    std::vector<bool> paid;
    for (const float value : {3, -3, 100}) {
        TvSDK::Withdraw::AccountPay(eCurrency::GOLD, value, [&](bool success) { paid.push_back(success); });
        Settle();
    }
    EXPECT_THAT(paid, ElementsAre(true, true, false));
    EXPECT_THAT(coins, ElementsAre(7, 7, 4, 4));
}

TEST_F(TvSDKTest, TheBusLetsGoOfABalanceListenerWhoseOwnerIsGone) {
    const auto token = std::make_shared<int>();
    auto owner = std::make_unique<Object>();
    TvSDK::Torvane::SetAccountChangeBack({owner.get(), [token](double, double) {}});
    owner.reset();
    TvSDK::Torvane::SetAccountChangeBack([](double, double) {});  // Adding sweeps out the handlers that are over.

    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(TvSDKTest, AnInvitationIsTheTextWithTheLinkBelowIt) {
    TvSDK::Social::Invite("Title", "Play!", Noting());
    Init();
    TvSDK::Social::Invite("Title", "Play!", Noting());
    Wait(4);
    EXPECT_THAT(results, ElementsAre("failed ", "ok"));
    ASSERT_EQ(device.GetJournal().shares.size(), 1u);
    EXPECT_THAT(device.GetJournal().shares[0].text, testing::StartsWith("Play!\nhttp"));
}

TEST_F(TvSDKTest, AHostsCanvasCanBeLiftedOverTheSdksViews) {
    TvSDK::ShowToast("hello", 1);
    Node* sheet = Build(R"(<node pos="10 20"><Canvas/></node>)");
    Node* plain = Build("<node/>");
    for (Node* node : {sheet, plain}) TvSDK::View::SetTopView(node, ViewLayer::Toast);
    EXPECT_EQ(sheet->Get<Canvas>()->Order(), 951);
    EXPECT_EQ(sheet->Parent(), Global::UIRoot());
    EXPECT_NE(plain->Parent(), Global::UIRoot());
}

TEST_F(TvSDKTest, LevelGiftsAreReadFromTheBlockOfTheirCode) {
    GameLevel gifts;
    const auto note = [&](bool success, const std::string& error, const GameLevel& list) {
        Noting()(success, error);
        gifts = list;
    };
    TvSDK::LevelGift::FetchLevelGiftInfo("", note);
    Init();
    web->Next("/game/event/begin", Script::Refuse(7, "no").ForGame("grading"));
    TvSDK::LevelGift::FetchLevelGiftInfo("", note);
    Settle();
    AnswerGame("/game/event/begin", "grading__x",
               R"({"extensions":{"grading__x":[{"level":3,"taked":true,"award":{"awardType":8,"amount":0.5}}]}})");
    TvSDK::LevelGift::FetchLevelGiftInfo("x", note);
    Settle();
    EXPECT_THAT(results, ElementsAre("failed B user", "failed no", "ok"));
    EXPECT_EQ(ToJson(gifts).Dump(), R"([{"level":3,"award":{"awardType":8,"currency":"","amount":0.5},"taked":true}])");
}

TEST_F(TvSDKTest, ALevelGiftIsShownAwardedAndTracked) {
    Init();
    EventRecorder events;
    TvSDK::Prop::RegisterAward([&](int, int count) { results.push_back("props " + std::to_string(count)); });
    const auto show = [&](const DataSourcePtr& source, const Adv& adv) {
        results.push_back(source->GetGameCode() + " shows " + adv.FirstReward()->total);
        return false;
    };

    AnswerGame("/game/event/end", "grading", R"({"balances":[],"rewards":[{"zichanleixing":2,"total":"2"}]})");
    AnswerGame("/game/event/end", "grading", R"({"balances":[],"rewards":[]})");
    web->Next("/game/event/end", Script::Refuse(7, "taken"));
    for (int i = 0; i < 3; ++i) {
        events.Take();
        SettleLevelGift("", 4, Noting(), show);
        Settle();
    }
    EXPECT_THAT(results, ElementsAre("grading shows 2", "props 2", "ok", "ok", "failed taken"));
    EXPECT_THAT(events.Take(), ElementsAre("levelgift_settlement level=4 gameCode=grading",
                                           "levelgift_settlement_fail level=4 gameCode=grading reason=taken"));
}

}  // namespace

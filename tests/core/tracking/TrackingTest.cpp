#include "core/ads/adType.h"
#include "core/device/PhoneInfoWrapper.h"
#include "core/tracking/AppsFlyerAdapter.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "core/tracking/Statistics.h"
#include "core/tracking/UploadDataManager.h"
#include "frame/net/EncryUtil.h"
#include "platform/storage/DataFolder.h"
#include "platform/text/Strings.h"
#include "support/ClientTest.h"

using namespace Torvane::SDK;
using platform::Json;
using sandbox::Script;
using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Tracker = AppsFlyerEventTracker;

namespace {

constexpr double kLongTick = 60;
constexpr double kShortTick = 10;
constexpr double kHour = 3600;

class TrackingTest : public ClientTest {
protected:
    /// What the file holds.
    Json Stored(const char* file) {
        const std::string line = platform::Trim(platform::TheFiles().Read(file).value());
        return Json::Parse(EncryUtil::DecrypData(line)).value();
    }

    /// The columns from `event_info` to `event_id`.
    std::string Payload(std::string_view eventName) {
        const std::vector<std::string> row = Uploaded(eventName).at(0);
        return platform::Join(std::span(row).subspan(15, 5), "|");
    }
};

TEST_F(TrackingTest, QueuedEventsSurviveARestartAndArriveColumnByColumn) {
    Tracker::Track(eventGameTrack::LRDraffle_time, {{"ad_need", 1}, {"event_value", 0.5f}, {"error_msg", "none"}});
    Wait(kLongTick + 1);
    EXPECT_THAT(web->Sent(), IsEmpty()) << "nobody is signed in";
    EXPECT_THAT(platform::TheFiles().Read(UploadDataManager::userEventTable).value(),
                testing::MatchesRegex("[A-Za-z0-9+/=]+\n"));

    Restart();
    SignIn();
    Wait(2 * kLongTick);
    ASSERT_THAT(Uploaded("LRDraffle_time"), SizeIs(1));
    EXPECT_THAT(Uploaded("LRDraffle_time")[0],
                ElementsAre("2026-01-15 20:00:00", "2026-01-15 20:00:00", "29", "2.5.5",
                            PhoneInfoWrapper::VersionCode(), environment.appVersion, "14", "12", "null",
                            PhoneInfoWrapper::androidId(), "gaid-1", "bid-1", server.GetCredentials().appKey, "null",
                            "LRDraffle_time", R"({"ad_need":"1","event_value":"0.5","error_msg":"none"})", "0.5", "1",
                            "none", "178", SizeIs(36), "null", "null", "null", "null"));
    EXPECT_EQ(server.Requests("/stat").back()["version"], Json(12));
    EXPECT_EQ(Stored(UploadDataManager::userEventTable).Size(), 0u);
}

TEST_F(TrackingTest, TheUserInfoArrivesColumnByColumn) {
    using Phone = PhoneInfoWrapper;
    device.GetSwitches().installedApps = {"com.facebook.katana"};
    SignIn();
    ASSERT_THAT(UploadedUserInfo(), SizeIs(1));
    EXPECT_THAT(UploadedUserInfo()[0],
                ElementsAre(_, _, "29", "2.5.5", _, _, "14", "12", "null", _, "gaid-1", "bid-1", _, "null", "Organic",
                            Phone::country(), "null", "null", "null", "null", "English", environment.deviceModel,
                            environment.deviceName, "1", Phone::getNetworkType(), Phone::getPhoneScreen(),
                            Phone::getOperator(), "1", Phone::getOsVersionCode(), Phone::getOsVersionName(), "null",
                            R"({"facebook":1,"messenger":0,"instagram":0})", "null", SizeIs(36), "null", "null",
                            Phone::getMac(), "null", "null", "null", R"({"af_status":"Organic"})"));
    EXPECT_EQ(server.Requests("/stat").at(0)["version"], Json(14));
}

TEST_F(TrackingTest, ArgumentsBecomeOneMapOfTexts) {
    SignIn();
    const auto raised = Listen(eventType::AppsFlyerEvent);
    Tracker::Track("");
    Tracker::TrackAsKeyEvent(nullptr);
    Tracker::Track("odd", TrackArgs::Alternating({1, 2, 3}));
    Tracker::TrackEvent("clash", "1", "2", "3", "4", "5", EventMap{{"errorMsg", "6"}});
    EXPECT_THAT(*raised, IsEmpty());

    Tracker::Track("bare");
    Tracker::Track("single", TrackArgs::Alternating({5}));
    Tracker::Track("holes", {{nullptr, 1}, {"k", nullptr}, {"on", true}, {"format", adType::banner}});
    Tracker::Track("told", {{"event_info", "a\x01z\x02"}, {"event_status", "abc"}, {"event_id", 404}});
    Tracker::TrackEvent("seven", "1", "2", "3", "4", "5", EventMap{{"k", "6"}});
    GameEventManager::Dispatch(eventType::EventTracker, {"bus", "n", 404});
    EXPECT_TRUE(raised->at(1)[1].IsAbsent());
    EXPECT_THAT(raised->back()[1].Get<EventMap>(), testing::Pointee(EventMap{{"n", "404"}}));
    Wait(kLongTick);

    EXPECT_EQ(Payload("bare"), "{}|null|1|null|0");
    EXPECT_EQ(Payload("single"), "null|null|1|null|0");
    EXPECT_EQ(Payload("holes"), R"({"k":"null","on":"True","format":"banner"}|null|1|null|0)");
    EXPECT_EQ(Payload("told"), "a z |null|0|null|0");
    EXPECT_EQ(Uploaded("seven").at(0)[15],
              R"({"eventID":"1","eventValue":"2","configVersionID":"3","eventStatus":"4","errorMsg":"5","k":"6"})");
}

TEST_F(TrackingTest, ABatchTakesTheOldestHundredAndKeyEventsGoSooner) {
    SignIn();
    for (int i = 0; i < 150; ++i) Tracker::TrackAsKeyEvent("key", {{"event_value", i}});
    Tracker::Track("plain");
    Wait(kShortTick);
    ASSERT_THAT(Uploaded("key"), SizeIs(100));
    EXPECT_EQ(Uploaded("key").back()[16], "99");
    Wait(kShortTick);
    EXPECT_THAT(Uploaded("key"), SizeIs(150));
    EXPECT_THAT(Uploaded("plain"), IsEmpty());
}

TEST_F(TrackingTest, ARecordIsGivenUpAfterFiveFailuresOrADayButBeingOfflineIsNoFailure) {
    SignIn();
    const std::size_t before = web->Sent("/stat").size();
    web->Always("/stat", Script::Refuse());
    web->SetReachable(false);
    Tracker::TrackKeyEvent("refused");
    Wait(kShortTick);
    EXPECT_EQ(Stored(UploadDataManager::userKeyEventTable)[0]["times"], Json(0));

    UploadDataManager::Inst().setTimerPeriod(kHour);
    Wait(kLongTick);
    web->SetReachable(true);
    Wait(7 * kShortTick);
    EXPECT_EQ(web->Sent("/stat").size() - before, 5u);
    EXPECT_EQ(Stored(UploadDataManager::userKeyEventTable).Size(), 0u);

    web->ClearScripts();
    Tracker::TrackKeyEvent("stale");
    wallClock->Advance(25 * kHour);
    Tracker::TrackKeyEvent("fresh");
    Wait(kShortTick);
    EXPECT_THAT(Uploaded("stale"), IsEmpty());
    EXPECT_THAT(Uploaded("fresh"), SizeIs(1));
    EXPECT_EQ(Stored(UploadDataManager::userKeyEventTable).Size(), 0u);
}

TEST_F(TrackingTest, ADeviceThatNeverSignsInDropsSpentRecordsAtLoad) {
    Tracker::Track("stale");
    wallClock->Advance(2 * kHour);
    Tracker::Track("fresh");
    wallClock->Advance(23 * kHour);
    Restart();
    UploadDataManager::Inst();
    const Json stored = Stored(UploadDataManager::userEventTable);
    ASSERT_EQ(stored.Size(), 1u);
    EXPECT_EQ(stored[0]["userEvent"]["event_name"].Text(), "fresh");
}

TEST_F(TrackingTest, ALongSavedQueueLoadsWhole) {
    constexpr int kSaved = 2500;
    Tracker::Track("saved");
    const Json record = Stored(UploadDataManager::userEventTable)[0];
    Json saved = Json::Array();
    for (int i = 0; i < kSaved; ++i) saved.Push(Json(record).Set("id", "saved-" + std::to_string(i)));
    platform::TheFiles().Write(UploadDataManager::userEventTable, EncryUtil::EntryData(saved.Dump()));

    Restart();
    Tracker::Track("after");
    const Json stored = Stored(UploadDataManager::userEventTable);
    ASSERT_EQ(stored.Size(), kSaved + 1u);
    EXPECT_EQ(stored[kSaved - 1]["id"].Text(), "saved-" + std::to_string(kSaved - 1));
}

TEST_F(TrackingTest, DamagedQueueFilesDoNotStopTracking) {
    platform::TheFiles().Write(UploadDataManager::userEventTable, "not a queue");
    platform::TheFiles().Write(UploadDataManager::userKeyEventTable,
                               EncryUtil::EntryData(R"([null,{"date":"2026-01-15 12:00:00"},{"userEvent":{}}])"));
    Restart();
    SignIn();
    Tracker::Track("after");
    Wait(kLongTick);
    EXPECT_THAT(Uploaded("after"), SizeIs(1));
    EXPECT_EQ(Stored(UploadDataManager::userKeyEventTable).Size(), 0u);
}

TEST_F(TrackingTest, ComingToTheFrontIsSentAtOnceOrAsSoonAsTheNetworkIsBack) {
    PhoneInfoWrapper::GetUniqueId([] {});
    Tracker::Track("plain");
    Tracker::Track(eventGameTrack::app_exit);
    Settle();
    EXPECT_EQ(Payload("app_exit"), "{}|null|1|null|160");

    web->SetReachable(false);
    Tracker::Track(eventGameTrack::app_front);
    Wait(12);
    web->SetReachable(true);
    Wait(2);
    EXPECT_THAT(Uploaded("app_front"), IsEmpty());
    Wait(2);
    EXPECT_THAT(Uploaded("app_front"), SizeIs(1));
    EXPECT_THAT(Uploaded("plain"), IsEmpty());
}

TEST_F(TrackingTest, ClosedAdsAreCountedAcrossRunsAndReportedAtMilestones) {
    for (int i = 0; i < 7; ++i) Statistics::SendData("", adType::interstittial, Statistics::kClosed);
    Restart();
    SignIn();
    for (int i = 0; i < 4; ++i) Statistics::SendData("", adType::rewardedVideo, Statistics::kClosed);
    for (int i = 0; i < 4; ++i) Statistics::SendData("slot", adType::rewardedVideo, Statistics::kClicked);
    Settle();

    std::vector<std::string> names;
    for (const sandbox::Journal::Event& event : device.GetJournal().events) names.push_back(event.name);
    EXPECT_THAT(names, ElementsAre("ad_show_1", "ad_show_2", "ad_show_3", "ad_show_4", "ad_show_5", "ad_show_10"));
    ASSERT_THAT(server.Requests("/game/statistics"), SizeIs(4));
    EXPECT_EQ(server.Requests("/game/statistics")[0].Dump(),
              R"({"game":"slot","statistics":{"video":1,"interstitial":0,"type":2}})");
}

TEST_F(TrackingTest, EachInviteLinkIsMadeOnceAndKeptUnderItsOwnKey) {
    std::vector<std::optional<std::string>> links;
    const auto keep = [&](const std::optional<std::string>& link) { links.push_back(link); };
    const auto askForBoth = [&] {
        AppsFlyerAdapter::GenerateInviteLink("one", "CODE", keep);
        AppsFlyerAdapter::GenerateInviteLink("one", "OTHER", EventMap{{"from", "gift"}}, keep);
    };
    askForBoth();
    Wait(2);
    ASSERT_THAT(links, SizeIs(2));
    EXPECT_NE(links[0], links[1]);

    const auto made = std::exchange(links, {});
    Restart();
    askForBoth();
    EXPECT_EQ(links, made);

    AppsFlyerAdapter::GenerateInviteLink("", "CODE", keep);
    EXPECT_THAT(links, ElementsAre(_, _, std::nullopt));
}

}  // namespace

#include "platform/services/PushService.h"
#include "platform/storage/Prefs.h"
#include "support/EventRecorder.h"
#include "support/SdkTest.h"

using namespace platform;
using namespace Torvane::SDK;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

namespace {

class TorvaneSDKTest : public SdkTest {
protected:
    void Play(int seconds) {
        for (int i = 0; i < 4 * seconds; ++i) runtime->Step(0.25);
    }

    void BeAway(double seconds) {
        runtime->Pause(PauseCause::Minimised);
        wallClock->Advance(seconds);
        runtime->Resume(PauseCause::Minimised);
    }

    /// The minutes reported since this was last asked.
    std::vector<int> TakeMinutes() {
        constexpr std::string_view kPrefix = "playtime_";
        std::vector<int> minutes;
        for (const auto& event : std::exchange(device.GetJournal().events, {})) {
            if (event.name.starts_with(kPrefix)) minutes.push_back(std::stoi(event.name.substr(kPrefix.size())));
        }
        return minutes;
    }
};

TEST_F(TorvaneSDKTest, TheStartIsUploadedButNotForwardedAndNothingSignsIn) {
    Launch();
    Wait(2);
    EXPECT_THAT(web->Sent(), IsEmpty());
    EXPECT_THAT(device.EventsNamed("app_open"), IsEmpty());
    EXPECT_EQ(device.EventsNamed("app_front").at(0).values.at("event_id"), "8");

    web->SetReachable(false);
    TvSDK::EventTrack::TrackEvent("while_offline");
    web->SetReachable(true);
    EXPECT_THAT(device.EventsNamed("while_offline"), IsEmpty());

    Init();
    Play(65);
    EXPECT_EQ(Uploaded("app_open").size(), 1u);
    EXPECT_EQ(Uploaded("while_offline").size(), 1u);
}

TEST_F(TorvaneSDKTest, TheDeviceIdReachesTheSignInThroughTheRoot) {
    ThePrefs().Delete("UniqueData");
    Launch();
    Init();
    ASSERT_EQ(signIns.size(), 1u);
    EXPECT_NE(server.Requests("/user/login").at(0)["google_id"].Text(), "");
}

TEST_F(TorvaneSDKTest, PlayMinutesAreReportedOnceForEachInstallation) {
    Launch();
    Play(7 * 60);
    EXPECT_THAT(TakeMinutes(), ElementsAre(1, 2, 3, 4, 5));
    Play(3 * 60 + 10);
    EXPECT_THAT(TakeMinutes(), ElementsAre(10));

    Launch();
    Play(280);
    EXPECT_THAT(TakeMinutes(), IsEmpty());
    Play(20);
    EXPECT_THAT(TakeMinutes(), ElementsAre(15));
}

TEST_F(TorvaneSDKTest, LeavingAndReturningAreTrackedAndTheTimeAwayIsStored) {
    Launch();
    EventRecorder events;
    const auto returns = Listen(eventType::ApplicationFront);
    BeAway(300);
    EXPECT_EQ(ThePrefs().GetString("offlinetime"), "300");
    EXPECT_EQ(returns->size(), 1u);
    EXPECT_THAT(
        events.Take(),
        ElementsAre(
            MatchesRegex(R"(app_exit event_id=9 request_id=.{36} event_info=\{"departure_time":"[0-9]{13}",)"
                         R"("entry_time":"[0-9]{13}"\} event_value=9 event_status=1)"),
            MatchesRegex("app_front event_id=8 request_id=.{36} event_value=8 event_status=1 event_info=null")));

    BeAway(-300);
    EXPECT_EQ(ThePrefs().GetString("offlinetime"), "0") << "the clock was set back";
}

TEST_F(TorvaneSDKTest, WhatIsNoMomentOfLeavingCountsAsNoTimeAway) {
    for (const char* stored : {"86400", "0", "-5", "soon", "99999999999999999999"}) {
        Restart();
        ThePrefs().SetString("offlinetime", stored);
        Launch();
        EXPECT_EQ(ThePrefs().GetString("offlinetime"), "0") << stored;
    }
}

TEST_F(TorvaneSDKTest, TimeSpentOnAnAdIsPlayTimeAndNoTimeAway) {
    device.SetAdMode(sandbox::AdMode::Reward);
    Launch();
    Init();
    TvSDK::Ads::ShowVideo("test_video", {}, {}, {});
    Wait(0.5);
    wallClock->Advance(300);
    Wait(2);
    EXPECT_FALSE(ThePrefs().Has("offlinetime"));
    EXPECT_THAT(TakeMinutes(), ElementsAre(5));
}

TEST_F(TorvaneSDKTest, PushIsHeardOnPhonesOnlyAndItsTokenIsNeverLogged) {
    const Json notification = Json::Object({{"title", "hi"}});
    Launch();
    Wait(2);
    environment.push->tokenReceived("secret-token");
    environment.push->messageReceived(notification);
    EXPECT_TRUE(log.Contains("token:"));
    EXPECT_FALSE(log.Contains("secret-token"));

    environment.kind = PlatformKind::Desktop;
    Launch();
    Wait(2);
    environment.push->messageReceived(notification);
    EXPECT_EQ(log.Count(R"(Notification:{"title":"hi"})"), 1);
}

}  // namespace

#include "core/ads/AdAdapter.h"

#include "core/datasource/BIDataSource.h"
#include "frame/popups/GameToastController.h"
#include "frame/settings/SDKConfigSetting.h"
#include "frame/view/Global.h"
#include "platform/input/Probe.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/Services.h"
#include "platform/web/Url.h"
#include "platform/web/WebClient.h"
#include "support/EventRecorder.h"
#include "support/PhoneTest.h"

namespace Torvane::SDK {
namespace {

using namespace platform;
using sandbox::AdMode;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Heard = std::vector<std::string>;

constexpr double kWholeAd = 1.1;

/// Notes the paths that are asked for, and answers none.
struct SilentWeb final : WebClient {
    Id Send(WebRequest request, Done) override {
        paths.push_back(UrlPath(request.url));
        return paths.size();
    }
    void Abort(Id) override {}
    void Poll() override {}
    bool Reachable() const override { return online; }
    std::size_t Pending() const override { return 0; }

    std::vector<std::string> paths;
    bool online = true;
};

class Ads : public PhoneTest {
protected:
    Ads() {
        environment.web = web;
        environment.settings = R"({"SDKConfigSetting": {"serverUrl": "https://server.example"}})";
        RestartOn(PlatformKind::Android);
    }

    void RestartOn(PlatformKind kind) {
        environment.kind = kind;
        Restart();
        events.emplace();
        AdAdapter::Init();
    }

    Action Note(const char* what) {
        return [this, what] { heard.push_back(what); };
    }
    AdFailed NoteError() {
        return [this](const std::string& error) { heard.push_back(error); };
    }
    AdStateListener NoteState() {
        return [this](bool showing) { heard.push_back(showing ? "on" : "off"); };
    }
    void ShowVideo(bool toast = false) {
        AdAdapter::ShowVideo(source, Note("succeed"), NoteError(), Note("reward"), toast, Note("early"));
    }
    Heard Take() { return std::exchange(heard, {}); }

    std::shared_ptr<SilentWeb> web = std::make_shared<SilentWeb>();
    DataSourcePtr source = std::make_shared<BIDataSource>("slot", "v", "d", "i", "b");
    std::optional<EventRecorder> events;
    Heard heard;
};

TEST_F(Ads, AWatchedVideoPaysAndIsTrackedAndCounted) {
    AdAdapter::RegistAdsEvent(NoteState());
    source->IsDoubled = true;
    ShowVideo();
    Wait(0.5);
    EXPECT_TRUE(AdAdapter::GetAdsPlayingState());
    Wait(3);

    EXPECT_THAT(Take(), ElementsAre("on", "succeed", "reward", "off"));
    EXPECT_FALSE(source->IsDoubled || AdAdapter::GetAdsPlayingState());
    const std::string info =
        R"( event_info={"ad_formats":"rewardedVideo","ad_origin":"QF753355292455","ad_scene_id":"d"})";
    EXPECT_THAT(events->Take(), ElementsAre("ad_touch_off" + info + " event_value=307 event_status=1",
                                            "ad_show_complete" + info + " event_value=312 event_status=1",
                                            StartsWith("is_arm_info event_info={"),
                                            "ad_reward_complete" + info + " event_value=314 event_status=1"));
    EXPECT_THAT(web->paths, ElementsAre("/game/statistics"));
    EXPECT_EQ(device.EventsNamed("ad_show_1").size(), 1u);
}

TEST_F(Ads, AVideoClosedEarlyTellsItsCallerAfterTheGraceAndALateRewardPaysOnce) {
    struct Case {
        double rewardAfter;
        Heard beforeReward;
    };
    device.SetAdMode(AdMode::Early);
    for (const Case& c : {Case{0.5, {}}, Case{1.5, {"early"}}}) {
        source->IsDoubled = true;
        ShowVideo();
        Wait(kWholeAd + c.rewardAfter);
        EXPECT_EQ(Take(), c.beforeReward);
        EXPECT_TRUE(source->IsDoubled);

        TheAds().video.rewarded();
        TheAds().video.rewarded();
        TheAds().video.closed();
        Wait(3);
        EXPECT_THAT(Take(), ElementsAre("succeed", "reward"));
    }
}

TEST_F(Ads, TheNextVideoCostsTheEarlierCallerNeitherItsNoticeNorItsReward) {
    device.SetAdMode(AdMode::Early);
    ShowVideo();
    Wait(kWholeAd);
    device.SetAdMode(AdMode::Reward);
    AdAdapter::ShowRewardedVideo(
        source, {}, {}, [this] { ShowVideo(); }, Note("second paid"));
    Wait(3 * kWholeAd);
    EXPECT_THAT(Take(), testing::UnorderedElementsAre("early", "second paid", "succeed", "reward"));
}

TEST_F(Ads, AnErrorInOneCallbackCostsTheOthersNothing) {
    AdAdapter::RegistAdsEvent(NoteState());
    AdAdapter::ShowVideo(
        source, [] { throw std::runtime_error("broken view"); }, {}, Note("reward"), false);
    Wait(kWholeAd);
    EXPECT_THAT(Take(), ElementsAre("on", "reward", "off"));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken view"));
}

TEST_F(Ads, FailuresReachTheCallerAndTheTracker) {
    struct Case {
        AdMode mode;
        bool online;
        bool video;
        const char* error;
        const char* tracked;
    };
    const Case cases[] = {
        {AdMode::None, true, true, "No ads to show.", "307 event_status=0 error_msg=没有激励视频"},
        {AdMode::None, false, true, "No ads to show.", "307 event_status=0 error_msg=没有可用网络"},
        {AdMode::None, true, false, "No ads to show.", "307 event_status=0 error_msg=没有插屏广告"},
        {AdMode::None, false, false, "No ads to show.", "307 event_status=0 error_msg=没有可用网络"},
        {AdMode::Fail, true, true, "激励视频打开失败", "312 event_status=0 error_msg=2 : "},
        {AdMode::Fail, true, false, "插屏打开失败", "312 event_status=0 error_msg=2 : "},
    };
    for (const Case& c : cases) {
        device.SetAdMode(c.mode);
        web->online = c.online;
        c.video ? ShowVideo() : AdAdapter::ShowInterstitial(source, Note("closed"), NoteError());
        Wait(2 * kWholeAd);
        EXPECT_THAT(Take(), ElementsAre(c.error));
        EXPECT_THAT(events->Take(), Contains(HasSubstr(c.tracked)));
    }
}

TEST_F(Ads, WithAnotherNetworkChosenShowsFailUntrackedAndTheVideoMayToast) {
    Restart();
    events.emplace();
    Global::RegistController<GameToastController>();
    SDKConfigSetting::Required().monetizationType = MonetizationType::Max;
    AdAdapter::Init();

    ShowVideo();
    EXPECT_FALSE(Probe::Find("GameToastView"));
    ShowVideo(true);
    EXPECT_TRUE(Probe::Find("GameToastView"));
    AdAdapter::ShowInterstitial(source, {}, NoteError());
    AdAdapter::ShowBanner(source, Note("hidden"), NoteError());
    AdAdapter::HideBanner();
    EXPECT_EQ(Take(), Heard(3, "No ads to show."));
    EXPECT_THAT(events->Take(), IsEmpty());
    EXPECT_FALSE(AdAdapter::bannerPlaying() || AdAdapter::IsRewardedVideoAvailable() ||
                 AdAdapter::IsInterstitialReady());
}

TEST_F(Ads, OnlyTheLatestInterstitialRequestHearsTheCloseAndTheReturnIsToldOnce) {
    AdAdapter::ShowInterstitial(source, Note("first"), {});
    AdAdapter::ShowInterstitial(source, Note("shown"), {}, Note("second"));
    Wait(3 * kWholeAd);
    EXPECT_THAT(Take(), ElementsAre("shown", "second"));
    EXPECT_THAT(web->paths, IsEmpty());
    EXPECT_TRUE(AdAdapter::CheckBackFromAndroidActivity());
    EXPECT_FALSE(AdAdapter::CheckBackFromAndroidActivity());

    RestartOn(PlatformKind::IPhone);
    AdAdapter::ShowInterstitial(source, Note("closed"), {});
    Wait(kWholeAd);
    EXPECT_THAT(Take(), ElementsAre("closed"));
    EXPECT_FALSE(AdAdapter::CheckBackFromAndroidActivity());
}

TEST_F(Ads, ABannerHiddenWhileItLoadsStaysHiddenUntilItIsWantedAgain) {
    AdAdapter::RegistBannerState(NoteState());
    AdAdapter::ShowBanner(source, Note("hidden"));
    EXPECT_TRUE(AdAdapter::bannerPlaying());
    TvBannerWrapper::RemoveBanner();
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("hidden", "hidden"));
    EXPECT_FALSE(Probe::Find("SandboxBanner"));

    AdAdapter::ShowBanner(nullptr);
    EXPECT_THAT(Take(), ElementsAre("on"));
    EXPECT_TRUE(Probe::Find("SandboxBanner"));
    EXPECT_THAT(events->Take(), Contains(HasSubstr(R"("ad_scene_id":null)")));

    AdAdapter::DestroyBanner();
    EXPECT_FALSE(AdAdapter::bannerPlaying() || Probe::Find("SandboxBanner"));
}

TEST_F(Ads, ABannerThatFailsIsLoadedAgainByTheNextShow) {
    AdAdapter::RegistBannerState(NoteState());
    const auto show = [&] {
        AdAdapter::ShowBanner(source, {}, NoteError());
        Step(2);
    };
    web->online = false;
    show();
    EXPECT_THAT(events->Take(), ElementsAre(EndsWith("event_status=0 error_msg=没有可用网络")));

    web->online = true;
    device.SetAdMode(AdMode::Fail);
    show();
    EXPECT_THAT(events->Take(), Contains(EndsWith("error_msg=加载失败")));

    device.SetAdMode(AdMode::Reward);
    show();
    EXPECT_THAT(Take(), ElementsAre("network error", "off", "on"));
}

TEST_F(Ads, InTheEditorEveryAdSucceedsAtOnce) {
    RestartOn(PlatformKind::Editor);
    AdAdapter::ShowRewardedVideo(source, Note("show"), NoteError(), Note("hide"), Note("reward"), Note("early"));
    AdAdapter::ShowInterstitial(source, Note("closed"), NoteError());
    AdAdapter::ShowBanner(source, Note("hidden"));
    EXPECT_THAT(Take(), ElementsAre("show", "hide", "reward", "closed", "hidden"));
    Wait(2);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(device.GetJournal().videos + device.GetJournal().interstitials, 0);
}

}  // namespace
}  // namespace Torvane::SDK

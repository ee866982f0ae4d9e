/*
 * Imitates an ad network, with the outcome chosen by the current ad mode. Replies to start and
 * load, and failures to show, come a frame later through Soon. An ad that does show is a Sheet
 * page, whose callbacks raise the events and count the ad in the shared journal. What is loaded or
 * on screen is kept in the Session, not in the Ads object.
 */
#include "sandbox/device/Ads.h"

#include "platform/json/Json.h"
#include "platform/resources/Templates.h"
#include "platform/runtime/Runtime.h"
#include "sandbox/device/Sheet.h"

namespace sandbox {

using namespace platform;

namespace {

/// What the network forgets when the app ends.
struct Session {
    bool started = false;
    bool interstitialLoaded = false;
    bool interstitialUp = false;
    bool videoUp = false;
    Ref<Node> banner;
};

Session& TheSession() {
    return Slot<Session>();
}

AdError NoFill() {
    return {1, "no ad is on offer"};
}

AdError Broken() {
    return {2, "the ad could not be played"};
}

// Lets the caller finish its own call before the event reaches it.
void Soon(Action event) {
    TheScheduler().After(NextFrame(), std::move(event));
}

}  // namespace

void Ads::Start(const std::string&) {
    TheSession().started = true;
    Soon([this] { video.availabilityChanged(HasVideo()); });
}

bool Ads::HasAds() const {
    // The Fail mode counts as having ads: an interstitial or video is then on offer, and only its
    // show fails.
    return TheSession().started && Mode() != AdMode::None;
}

void Ads::ReportImpression(const char* format) const {
    impression(Json::Object({{"network", "sandbox"}, {"format", format}, {"revenue", 0}}).Dump());
}

void Ads::LoadInterstitial() {
    TheSession().interstitialLoaded = true;
    // What is on offer is looked up when the event fires, so a change of mode within that frame
    // still counts.
    Soon([this] { HasInterstitial() ? interstitial.ready() : interstitial.loadFailed(NoFill()); });
}

bool Ads::HasInterstitial() const {
    return HasAds() && TheSession().interstitialLoaded;
}

void Ads::ShowInterstitial() {
    // Checked before the flag below is set. A failed show opens no page, so no onClosed would
    // clear the flag, and later shows would be ignored.
    if (!HasInterstitial() || Mode() == AdMode::Fail) return Soon([this] { interstitial.showFailed(Broken()); });
    // Sets the flag and reads its old value in one step: the first show finds false and goes on, a
    // second one finds true and returns without an event.
    if (std::exchange(TheSession().interstitialUp, true)) return;

    Sheet::Page page{.title = Translate("sandbox.adTitle"),
                     .picture = "Sandbox/Ad",
                     .heading = Translate("sandbox.adHeading"),
                     .body = Translate("sandbox.adBody")};
    page.onOpened = [this] {
        ++m_state->journal.interstitials;
        interstitial.opened();
        interstitial.showSucceeded();
        ReportImpression("interstitial");
    };
    page.onPictureTapped = [this] { interstitial.clicked(); };
    page.onClosed = [this](bool) {
        // Cleared before the event, so that a listener can show the next ad from within `closed`.
        TheSession().interstitialUp = false;
        interstitial.closed();
    };
    Sheet::Present(std::move(page), Mode());
}

bool Ads::HasVideo() const {
    return HasAds();
}

void Ads::ShowVideo() {
    if (!HasVideo() || Mode() == AdMode::Fail) return Soon([this] { video.showFailed(Broken()); });
    if (std::exchange(TheSession().videoUp, true)) return;

    Sheet::Page page{.title = Translate("sandbox.videoTitle"),
                     .picture = "Sandbox/Ad",
                     .heading = Translate("sandbox.adHeading"),
                     .body = Translate("sandbox.videoBody"),
                     .action = Translate("sandbox.videoAction"),
                     .isVideo = true};
    page.onOpened = [this] {
        ++m_state->journal.videos;
        video.opened();
        video.started();
        ReportImpression("video");
    };
    page.onPictureTapped = [this] { video.clicked(); };
    page.onClosed = [this](bool completed) {
        TheSession().videoUp = false;
        // The reward depends on the video having been completed. `closed` comes in both cases, and
        // after the reward.
        if (completed) {
            video.ended();
            video.rewarded();
        }
        video.closed();
    };
    Sheet::Present(std::move(page), Mode());
}

void Ads::LoadBanner() {
    Soon([this] {
        // A banner has no show that could fail, so the Fail mode already takes effect on the load.
        if (!HasAds() || Mode() == AdMode::Fail) return banner.loadFailed(NoFill());
        // There is one banner at a time, and a new load replaces the old one.
        DestroyBanner();
        TheSession().banner = TheTemplates().Instantiate("Sandbox/Banner");
        banner.loaded();
        ReportImpression("banner");
    });
}

void Ads::DisplayBanner() {
    if (Node* strip = TheSession().banner) strip->SetActive(true);
}

void Ads::HideBanner() {
    if (Node* strip = TheSession().banner) strip->SetActive(false);
}

void Ads::DestroyBanner() {
    // The Ref is null before the first load and once its node is gone, so there is then nothing to
    // destroy.
    if (Node* strip = TheSession().banner) strip->Destroy();
}

}  // namespace sandbox

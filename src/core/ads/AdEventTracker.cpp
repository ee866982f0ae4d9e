/*
 * Builds the argument lists for ad events and hands them to AppsFlyerEventTracker. About supplies
 * the format and scene as one JSON text, Outcome adds a value and a status to it, and the public
 * methods choose the event name and what else to append. Nothing is stored, so the calls are
 * independent of each other.
 */
#include "core/ads/AdEventTracker.h"

#include "core/tracking/AppsFlyerEventTracker.h"

namespace Torvane::SDK {
namespace {

constexpr char kTouchOffValue[] = "307";
constexpr char kShowValue[] = "312";
constexpr char kRewardValue[] = "314";

TrackArgs About(const std::string& sceneId, adType type) {
    AdEventTracker::Ad_Event_Info info{.ad_formats = platform::NameOf(type)};
    // An empty scene leaves the optional unset, so an ad without a scene differs from one with a
    // scene named by an empty text.
    if (!sceneId.empty()) info.ad_scene_id = sceneId;
    return {{AdEventTracker::event_info, platform::ToJson(info).Dump()}};
}

TrackArgs Outcome(const std::string& sceneId, adType type, const char* value, int status) {
    return About(sceneId, type).Add(AdEventTracker::event_value, value).Add(AdEventTracker::event_status, status);
}

void TrackTouchOff(const std::string& sceneId, adType type, int state, const AdEventTracker::Error& error) {
    TrackArgs args = Outcome(sceneId, type, kTouchOffValue, state);
    // Any state but kAccepted carries the error argument, even when no reason was given. For an
    // accepted request a passed error is dropped.
    if (state != AdEventTracker::kAccepted) args.Add(AdEventTracker::error_msg, error);
    AppsFlyerEventTracker::TrackEvent(eventGameTrack::ad_touch_off, args);
}

}  // namespace

void AdEventTracker::Ad_Touch_Off_Inter(const std::string& sceneId, int state, const Error& error) {
    TrackTouchOff(sceneId, adType::interstittial, state, error);
}

void AdEventTracker::Ad_Touch_Off_Video(const std::string& sceneId, int state, const Error& error) {
    TrackTouchOff(sceneId, adType::rewardedVideo, state, error);
}

void AdEventTracker::Ad_Touch_Off_Banner(const std::string& sceneId, int state, const Error& error) {
    TrackTouchOff(sceneId, adType::banner, state, error);
}

void AdEventTracker::TrackShowCompleteEvent(const std::string& sceneId, adType type) {
    // Success and failure share one event name and value and differ in status, 1 against 0.
    // Success alone is sent as a key event.
    AppsFlyerEventTracker::TrackKeyEvent(eventGameTrack::ad_show_complete, Outcome(sceneId, type, kShowValue, 1));
}

void AdEventTracker::TrackShowFailEvent(const std::string& sceneId, adType type, const Error& error) {
    AppsFlyerEventTracker::TrackEvent(eventGameTrack::ad_show_complete,
                                      Outcome(sceneId, type, kShowValue, 0).Add(error_msg, error));
}

void AdEventTracker::TrackClickEvent(const std::string& sceneId, adType type) {
    // Starts from About and not from Outcome, so a click carries a status but no event value.
    AppsFlyerEventTracker::TrackEvent(eventGameTrack::ad_click_complete, About(sceneId, type).Add(event_status, 1));
}

void AdEventTracker::TrackRewardEvent(const std::string& sceneId, adType type) {
    AppsFlyerEventTracker::TrackEvent(eventGameTrack::ad_reward_complete, Outcome(sceneId, type, kRewardValue, 1));
}

}  // namespace Torvane::SDK

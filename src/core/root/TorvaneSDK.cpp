/*
 * Runs the SDK from a scene component: Awake publishes the instance, restores the play time
 * counters, then starts attribution and, on phones, push messaging. Update adds the frame time and
 * reports newly reached play minutes. Pause and quit both lead to Leave, and coming back leads to
 * Return; the two share isOnline, entry_time and the OFFLINE_TIME setting, so that a visit is
 * opened and closed once. Events raised on the bus for attribution are forwarded while there is a
 * network.
 */
#include "core/root/TorvaneSDK.h"

#include "core/ads/AdAdapter.h"
#include "core/device/PhoneInfoWrapper.h"
#include "core/library/TvLib.h"
#include "core/login/SDKLogin.h"
#include "core/login/SaveKey.h"
#include "core/server/StatRecords.h"
#include "core/tracking/AppsFlyerAdapter.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/events/GameEventManager.h"
#include "frame/log/NXDebug.h"
#include "frame/net/HttpProcess.h"
#include "frame/util/GameUtils.h"
#include "frame/util/SDKMiniJson.h"
#include "platform/services/AttributionService.h"
#include "platform/services/PushService.h"
#include "platform/services/Services.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Numbers.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

// The numbers that the statistics know the three moments by.
constexpr int kOpenEventId = 4;
constexpr int kFrontEventId = 8;
constexpr int kExitEventId = 9;

/// Every play minute up to this one is reported, and from there on its multiples.
constexpr int kMinuteStep = 5;

bool IsPhone() {
    return TheEnvironment().kind == PlatformKind::Android || TheEnvironment().kind == PlatformKind::IPhone;
}

// OFFLINE_TIME is written and compared in this local time, while the event times are UTC; mixing
// the two would shift the time away by the zone's offset.
std::int64_t LocalSeconds() {
    return GameUtils::ToSeconds(DateTime::FromUnixMilliseconds(TheClock().LocalMilliseconds()));
}

std::string UtcMillisecondsText() {
    return NumberText(TheClock().UtcMilliseconds());
}

// The id goes out twice, as event_id and as event_value; event_info stays null, since only an exit
// has visit times to give.
void TrackArrival(eventGameTrack event, int id) {
    AppsFlyerEventTracker::TrackEvent(event, {{"event_id", id},
                                              {"request_id", GameUtils::getuuId()},
                                              {"event_value", id},
                                              {"event_status", 1},
                                              {"event_info", nullptr}});
}

/// The key holds the moment of leaving while the app is away and a duration while it is in front, so a run that was
/// killed leaves a duration behind. Next to any moment of our days, a duration is tiny.
std::int64_t SecondsAway(std::int64_t now) {
    const std::int64_t left = ParseInt64(ThePrefs().GetString(SaveKey::OFFLINE_TIME)).value_or(0);
    // With now at 1700000000 the dividing line is 850000000: a stored 1699999400 is a moment and
    // gives 600 seconds, while a stored 600 is a duration and gives 0. Unreadable text counts as
    // 0, and a moment later than now, as after the clock was set back, gives 0 too.
    const bool isMoment = left > now / 2;
    return isMoment && left < now ? now - left : 0;
}

}  // namespace

TorvaneSDK* TorvaneSDK::Inst() {
    return Slot<Ref<TorvaneSDK>>();
}

// Awake must have filled the slot first, since it is dereferenced here.
Job TorvaneSDK::CreateCoroutine(Routine routine) {
    return Slot<Ref<TorvaneSDK>>()->Run(std::move(routine));
}

void TorvaneSDK::Awake() {
    // Comes first so that whatever InitController makes can already use Inst and CreateCoroutine.
    Slot<Ref<TorvaneSDK>>() = this;
    InitController();
    playTime = ThePrefs().GetFloat(SaveKey::GamePlayTime);
    uploadMinute = ThePrefs().GetInt(SaveKey::GameUploadMinute);

    // Tracked before the forwarder listens: the attribution service counts launches by itself.
    TrackArrival(eventGameTrack::app_open, kOpenEventId);
    GameEventManager::AddEvent(eventType::AppsFlyerEvent, {this, &TorvaneSDK::ForwardToAttribution});
    StartAttribution();
    if (IsPhone()) StartPush();
}

void TorvaneSDK::OnNativeMessage(std::string_view method, const std::string& text) {
    if (method == "UniqueIdBack") UniqueIdBack(text);
}

void TorvaneSDK::UniqueIdBack(const std::string& s) {
    NXDebug::Log("UniqueID:" + s);
    PhoneInfoWrapper::ReadUnique(s);
}

void TorvaneSDK::ForwardToAttribution(const GameEventArgs& args) {
    // An event raised without a network is dropped here, not queued.
    if (!HttpProcess::NetAvailable()) return;
    const EventMap* map = args[1].Get<EventMap>();
    TvLib::Instance().AppsFlyerSendEvent(args[0].Text(), map ? std::optional(*map) : std::nullopt);
}

void TorvaneSDK::StartAttribution() {
    SDKLogin::Inst().InitAppsFlyer([](const std::string& devKey, const std::string& appId) {
        // The callback is handed over before Start, so that conversion data finds its receiver in
        // place.
        TheAttribution().Init(devKey, appId, SDKLogin::Inst().GetAppsFlyerCallBack());
        TheAttribution().Start();
        NXDebug::Log("attribution started");
    });
}

void TorvaneSDK::StartPush() {
    // Push messaging is optional: an exception here is logged and must not escape into Awake.
    try {
        ThePush().CheckDependencies(Bind(&TorvaneSDK::OnPushChecked));
    } catch (const std::exception& error) {
        NXDebug::LogWarning(std::string("push messaging cannot start: ") + error.what());
    }
}

void TorvaneSDK::OnPushChecked(bool available, const std::string& status) {
    if (!available) return NXDebug::LogError("push messaging lacks what it depends on: " + status);
    ThePush().tokenReceived.Add(this, &TorvaneSDK::OnTokenReceived);
    ThePush().messageReceived.Add(this, &TorvaneSDK::OnMessageReceived);
    NXDebug::Log("push messaging is ready");
}

void TorvaneSDK::OnTokenReceived() {
    // The token itself is a secret.
    NXDebug::Log("token:");
}

void TorvaneSDK::OnMessageReceived(const Json& notification) {
    NXDebug::Log("Notification:" + notification.Dump());
}

void TorvaneSDK::Update() {
    playTime += TheClock().DeltaTime();
    CheckMinute();
}

void TorvaneSDK::CheckMinute() {
    const int reached = TruncateToInt(playTime / 60);
    if (reached <= minute) return;
    minute = reached;
    // Minutes 1 to 5 are reported, then 10, 15 and so on. A launch that resumes at 750 seconds
    // reaches minute 12, reports nothing, and next reports 15. The check on uploadMinute stops
    // repeats: play time is stored only in Leave, so after a killed run the next one passes the
    // same minutes again.
    if ((minute > kMinuteStep && minute % kMinuteStep != 0) || uploadMinute >= minute) return;

    uploadMinute = minute;
    ThePrefs().SetInt(SaveKey::GameUploadMinute, uploadMinute);
    AppsFlyerAdapter::Track("playtime_" + NumberText(minute));
    NXDebug::LogFormat("当前统计时间:{0}  {1}", minute, static_cast<float>(TheClock().RealTime()));
}

void TorvaneSDK::OnApplicationPause(bool paused) {
    paused ? Leave() : Return();
}

void TorvaneSDK::OnApplicationQuit() {
    // Stands before the early return, so that the visit is closed on every platform.
    Leave();
    if (!IsPhone() || !TheEnvironment().push) return;
    ThePush().tokenReceived.Remove({this, &TorvaneSDK::OnTokenReceived});
    ThePush().messageReceived.Remove({this, &TorvaneSDK::OnMessageReceived});
}

void TorvaneSDK::Leave() {
    ThePrefs().SetFloat(SaveKey::GamePlayTime, static_cast<float>(playTime));
    // A quit that follows a pause comes here a second time; the guard keeps the first moment of
    // leaving and sends a single app_exit.
    if (!isOnline) return;
    isOnline = false;
    ThePrefs().SetString(SaveKey::OFFLINE_TIME, NumberText(LocalSeconds()));
    ThePrefs().Save();

    const event_info visit{.departure_time = UtcMillisecondsText(), .entry_time = entry_time};
    AppsFlyerEventTracker::TrackEvent(eventGameTrack::app_exit, {{"event_id", kExitEventId},
                                                                 {"request_id", GameUtils::getuuId()},
                                                                 {"event_info", SDKMiniJson::Serialize(visit)},
                                                                 {"event_value", kExitEventId},
                                                                 {"event_status", 1}});
}

void TorvaneSDK::Return() {
    if (isOnline) return;
    isOnline = true;
    entry_time = UtcMillisecondsText();
    TrackArrival(eventGameTrack::app_front, kFrontEventId);

    const std::int64_t now = LocalSeconds();
    // Must be read before either branch below deletes or overwrites the moment of leaving.
    const std::int64_t away = SecondsAway(now);
    if (AdAdapter::CheckBackFromAndroidActivity()) {
        // Watching an ad is playing, and earns no gift for being away.
        ThePrefs().Delete(SaveKey::OFFLINE_TIME);
        playTime += static_cast<double>(away);
    } else {
        ThePrefs().SetString(SaveKey::OFFLINE_TIME, NumberText(away));
    }
    NXDebug::LogFormat("获取离线时间:{0}  now:{1}", away, now);
    // Raised last, so that listeners find OFFLINE_TIME already turned into a duration, or gone
    // after an ad.
    GameEventManager::Dispatch(eventType::ApplicationFront);
}

}  // namespace Torvane::SDK

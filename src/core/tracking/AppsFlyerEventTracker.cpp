/*
 * Turns a tracked moment into a log line, a bus event and a queued upload, all in TrackThrough.
 * The public methods differ in whether they screen out empty names and in which UploadDataManager
 * method they pass along as a member pointer. The long form of TrackEvent first gathers its values
 * into one map and then takes the ordinary route.
 */
#include "core/tracking/AppsFlyerEventTracker.h"

#include "core/tracking/UploadDataManager.h"
#include "frame/events/GameEventManager.h"
#include "frame/log/TvDebug.h"

namespace Torvane::SDK {
namespace {

using Upload = void (UploadDataManager::*)(const std::string&, const std::optional<EventMap>&);

// A name that has no text counts as empty too.
bool IsEmpty(const TrackValue& name) {
    return !name.Text() || name.Text()->empty();
}

void TrackThrough(Upload upload, const TrackValue& eventName, const TrackArgs& args) {
    // Malformed arguments stop everything: no log, no bus event and no upload.
    if (args.IsMalformed()) return;
    const std::string name = eventName.Text().value_or("");
    if (args.Map()) {
        TvDebug::LogFormat("eventName = {0}, content = {1}", ColorType::Statistics, name, args.Map()->ToJson().Dump());
    } else {
        TvDebug::LogFormat("eventName = {0}", ColorType::Statistics, name);
    }
    GameEventManager::Dispatch(eventType::AppsFlyerEvent, {name, args.Map()});
    (UploadDataManager::Inst().*upload)(name, args.Map());
}

}  // namespace

void AppsFlyerEventTracker::Track(const TrackValue& eventName, const TrackArgs& args) {
    if (!IsEmpty(eventName)) TrackEvent(eventName, args);
}

// Does not check the name. Called directly with an empty one, it still logs, dispatches and
// uploads under an empty text.
void AppsFlyerEventTracker::TrackEvent(const TrackValue& eventName, const TrackArgs& args) {
    TrackThrough(&UploadDataManager::UploadUserEvent, eventName, args);
}

void AppsFlyerEventTracker::TrackAsKeyEvent(const TrackValue& eventName, const TrackArgs& args) {
    if (!IsEmpty(eventName)) TrackKeyEvent(eventName, args);
}

// Differs from TrackEvent only in the upload method, and likewise accepts an empty name.
void AppsFlyerEventTracker::TrackKeyEvent(const TrackValue& eventName, const TrackArgs& args) {
    TrackThrough(&UploadDataManager::UploadUserKeyEvent, eventName, args);
}

void AppsFlyerEventTracker::TrackEvent(const TrackValue& eventName, const TrackValue& eventID,
                                       const TrackValue& eventValue, const TrackValue& configVersionID,
                                       const TrackValue& eventStatus, const TrackValue& errorMsg,
                                       const std::optional<EventMap>& dicMap) {
    EventMap map{{"eventID", eventID},
                 {"eventValue", eventValue},
                 {"configVersionID", configVersionID},
                 {"eventStatus", eventStatus},
                 {"errorMsg", errorMsg}};
    if (dicMap) {
        for (const auto& [key, value] : dicMap->Entries()) {
            // Leaving here abandons the whole event, not just the clashing entry. Nothing has been
            // sent yet, so the half-filled map is simply discarded.
            if (map.Find(key)) return;
            map.Set(key, value);
        }
    }
    // Resolves to the two-argument form, so this is never a key event and an empty name is not
    // filtered out.
    TrackEvent(eventName, std::move(map));
}

}  // namespace Torvane::SDK

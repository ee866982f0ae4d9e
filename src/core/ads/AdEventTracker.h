/*
 * Declares the stateless tracker that the ad adapters call at each stage of an ad: request, show,
 * click and reward. It also holds the argument keys and request states that its callers share with
 * it.
 */
#pragma once

#include <optional>
#include <string>

#include "core/ads/adType.h"
#include "platform/json/Record.h"

namespace Torvane::SDK {

/// The tracked events of an ad's life.
class AdEventTracker {
public:
    // Turned into JSON text and sent as the single argument event_info, not as separate arguments.
    struct Ad_Event_Info {
        std::string ad_formats;
        std::string ad_origin = "QF753355292455";
        std::optional<std::string> ad_scene_id;
        LUMO_FIELDS(ad_formats, ad_origin, ad_scene_id)
    };

    // Keys of the tracked arguments. AdAdapter also uses this one for the network's impression
    // data.
    static constexpr const char* event_info = "event_info";
    static constexpr const char* event_value = "event_value";
    static constexpr const char* event_status = "event_status";
    static constexpr const char* error_msg = "error_msg";

    // The states of a request, and a reason for refusing one that all formats share.
    static constexpr int kRefused = 0;
    static constexpr int kAccepted = 1;
    static constexpr const char* kNoNetwork = "没有可用网络";

    using Error = std::optional<std::string>;

    static void Ad_Touch_Off_Inter(const std::string& sceneId, int state, const Error& error = {});
    static void Ad_Touch_Off_Video(const std::string& sceneId, int state, const Error& error = {});
    static void Ad_Touch_Off_Banner(const std::string& sceneId, int state, const Error& error = {});

    static void TrackShowCompleteEvent(const std::string& sceneId, adType type);
    // The error has no default here, unlike in the request events, so a caller must pass one or
    // state explicitly that there is none.
    static void TrackShowFailEvent(const std::string& sceneId, adType type, const Error& error);
    static void TrackClickEvent(const std::string& sceneId, adType type);
    static void TrackRewardEvent(const std::string& sceneId, adType type);
};

}  // namespace Torvane::SDK

#pragma once

#include "core/tracking/TrackArgs.h"
#include "core/tracking/eventGameTrack.h"

namespace Torvane::SDK {

/// Every tracked moment passes here: it is logged, raised on the bus as `AppsFlyerEvent` (its name, and an `EventMap`
/// if it has one) and queued for upload. A name is a text or an enumeration member.
///
///     AppsFlyerEventTracker::Track(eventGameTrack::foam_touchoff, {{"ad_need", 1}, {"result", "0"}});
class AppsFlyerEventTracker {
public:
    /// Ignores an empty name.
    static void Track(const TrackValue& eventName, const TrackArgs& args = {});
    static void TrackEvent(const TrackValue& eventName, const TrackArgs& args = {});

    /// Key events are uploaded sooner. Ignores an empty name.
    static void TrackAsKeyEvent(const TrackValue& eventName, const TrackArgs& args = {});
    static void TrackKeyEvent(const TrackValue& eventName, const TrackArgs& args = {});

    /// The five texts go into the map under their own names. Tracks nothing if `dicMap` holds one of those names.
    static void TrackEvent(const TrackValue& eventName, const TrackValue& eventID, const TrackValue& eventValue,
                           const TrackValue& configVersionID, const TrackValue& eventStatus, const TrackValue& errorMsg,
                           const std::optional<EventMap>& dicMap);
};

}  // namespace Torvane::SDK

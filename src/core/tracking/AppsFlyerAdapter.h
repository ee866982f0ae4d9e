#pragma once

#include <functional>

#include "core/tracking/TrackArgs.h"

namespace Torvane::SDK {

/// The direct line to the attribution service. Its events do not pass the upload queue.
class AppsFlyerAdapter {
public:
    using LinkCallback = std::function<void(const std::optional<std::string>& link)>;

    static void Track(const std::string& eventName, const std::optional<EventMap>& map = std::nullopt);

    /// A link is made once and then kept in the settings store. The callback gets nothing without a `oneLinkId`, and is
    /// not called when the service fails.
    static void GenerateInviteLink(const std::string& oneLinkId, const std::string& inviteCode,
                                   LinkCallback completeCallback);
    static void GenerateInviteLink(const std::string& oneLinkId, const std::string& inviteCode,
                                   const std::optional<EventMap>& extendDict, LinkCallback completeCallback);

    // The service's answers.
    static void onInviteLinkGenerated(const std::string& link);
    static void onInviteLinkGeneratedFailure(const std::string& error);
    static void onOpenStoreLinkGenerated(const std::string& link);
};

}  // namespace Torvane::SDK

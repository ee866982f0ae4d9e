/*
 * Sends events to the attribution service and obtains invite links from it, answering from the
 * settings store when a link was made before. A new request is held in a Slot and also captured by
 * the service's callback. That callback puts its own copy back into the Slot just before
 * onInviteLinkGenerated, which receives only the link and takes the key and the caller's callback
 * from there.
 */
#include "core/tracking/AppsFlyerAdapter.h"

#include "frame/log/TvDebug.h"
#include "frame/util/GameUtils.h"
#include "platform/json/Record.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/AttributionService.h"
#include "platform/services/Services.h"
#include "platform/storage/Prefs.h"

namespace Torvane::SDK {
namespace {

/// The latest request for a link.
struct InviteRequest {
    /// Where the link is kept in the settings store.
    std::string inviteKey;
    AppsFlyerAdapter::LinkCallback generateUserInviteLinkCallback;
};

void Log(const std::string& message) {
    TvDebug::Log("AppsFlyerAdapter->" + message, ColorType::Statistics);
}

platform::AttributionService::Values ValuesOf(const std::optional<EventMap>& map) {
    if (!map) return {};
    return {map->Entries().begin(), map->Entries().end()};
}

}  // namespace

void AppsFlyerAdapter::Track(const std::string& eventName, const std::optional<EventMap>& map) {
    platform::AttributionService& service = platform::TheAttribution();
    // An event that arrives while the service is stopped is logged and dropped, not kept for
    // later.
    if (service.IsStopped()) return Log("归因服务未运行");
    Log(platform::Format("上传事件:{0}={1}", eventName, map ? map->ToJson().Dump() : ""));
    service.SendEvent(eventName, ValuesOf(map));
}

void AppsFlyerAdapter::GenerateInviteLink(const std::string& oneLinkId, const std::string& inviteCode,
                                          LinkCallback completeCallback) {
    GenerateInviteLink(oneLinkId, inviteCode, std::nullopt, std::move(completeCallback));
}

void AppsFlyerAdapter::GenerateInviteLink(const std::string& oneLinkId, const std::string& inviteCode,
                                          const std::optional<EventMap>& extendDict, LinkCallback completeCallback) {
    if (oneLinkId.empty()) {
        Log("未配置oneLinkID");
        return platform::Call(completeCallback, std::nullopt);
    }
    // Links are found again by this exact key, so a change in how it is put together orphans those
    // already saved.
    InviteRequest request{.inviteKey = oneLinkId + inviteCode,
                          .generateUserInviteLinkCallback = std::move(completeCallback)};
    // Other parameters make another link, so their digest is part of the key. A map that is
    // present but empty adds one too.
    if (extendDict) request.inviteKey += GameUtils::MD5String(extendDict->ToJson().Dump());
    // A saved link is handed over before this method returns, without asking the service.
    if (platform::ThePrefs().Has(request.inviteKey)) {
        const std::string link = platform::ThePrefs().GetString(request.inviteKey);
        Log("使用已保存的邀请链接:" + link);
        return platform::Call(request.generateUserInviteLinkCallback, link);
    }

    platform::AttributionService& service = platform::TheAttribution();
    // Has to precede MakeInviteLink, whose arguments do not include the link id.
    service.SetInviteLinkId(oneLinkId);
    platform::AttributionService::Values parameters = ValuesOf(extendDict);
    // Set after the extra values, so it replaces an inviteCode found among them.
    parameters["inviteCode"] = inviteCode;
    Log("请求邀请链接:" + platform::ToJson(parameters).Dump());
    platform::Slot<InviteRequest>() = request;
    service.MakeInviteLink(parameters, [request](const std::string& link, const std::string& error) {
        // An empty link alone marks failure; the error text is just logged.
        if (link.empty()) return onInviteLinkGeneratedFailure(error);
        // Another request may have begun since; this link must not be stored under that one's key.
        platform::Slot<InviteRequest>() = request;
        onInviteLinkGenerated(link);
    });
}

void AppsFlyerAdapter::onInviteLinkGenerated(const std::string& link) {
    // Copied out because the caller's callback may start another request and overwrite the Slot;
    // the link must still be stored under this request's key.
    const InviteRequest request = platform::Slot<InviteRequest>();
    platform::Call(request.generateUserInviteLinkCallback, link);
    platform::ThePrefs().SetString(request.inviteKey, link);
    Log("邀请链接生成成功:" + link);
}

// Stores nothing, so the next request for the same link goes to the service again.
void AppsFlyerAdapter::onInviteLinkGeneratedFailure(const std::string& error) {
    Log("邀请链接生成失败:" + error);
}

void AppsFlyerAdapter::onOpenStoreLinkGenerated(const std::string&) {}

}  // namespace Torvane::SDK

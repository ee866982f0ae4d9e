#include "core/library/TvImp.h"

#include "core/ads/AdAdapter.h"
#include "core/datasource/BIDataSource.h"
#include "core/device/IOSPhoneInfo.h"
#include "core/device/PhoneInfoWrapper.h"
#include "core/library/Conversions.h"
#include "core/login/LoginUserInfo.h"
#include "core/login/SDKLogin.h"
#include "core/server/AccountRecords.h"
#include "core/server/Awards.h"
#include "core/server/ServerNet.h"
#include "core/tracking/AppsFlyerAdapter.h"
#include "frame/log/NXDebug.h"
#include "frame/popups/GameToastView.h"
#include "frame/settings/SDKConfigSetting.h"
#include "platform/services/AttributionService.h"
#include "platform/services/Services.h"
#include "platform/services/ShareService.h"
#include "platform/text/Numbers.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr bool kNoOverlay = false;

template <class Data>
void Complete(const TvGameComplete<Data>& complete, const MsgAckRoot& reply, const std::optional<Data>& data = {}) {
    Call(complete, reply.code == MsgAckRoot::kSuccess, NumberText(reply.code), reply.msg, data);
}

template <class Data>
ServerNet::GameReply Converting(Data (*convert)(const Adv&), TvGameComplete<Data> complete) {
    return [convert, complete = std::move(complete)](const ExcitationRewardRes& reply) {
        Complete(complete, reply, reply.GetAdv() ? std::optional(convert(*reply.GetAdv())) : std::nullopt);
    };
}

/// Nothing for a reply without balances.
std::optional<TvGameSettleData> Settle(Adv adv, bool notification) {
    if (!adv.balances) return std::nullopt;
    LocalizeFirst(adv.rewards);
    if (adv.pre_award) LocalizeCash(*adv.pre_award);
    StoreBalances(*adv.balances);
    if (notification) LoginUserInfo::NoticeAccountChange();
    return ToSettleData(adv);
}

}  // namespace

TvLib& TvLib::Instance() {
    return TvImp::DefaultInstance();
}

TvImp& TvImp::DefaultInstance() {
    return Slot<TvImp>();
}

void TvImp::ShowToastView(const std::string& content, float duration) {
    GameToastView::Show(content, duration, GameToastView::kLowerMiddle);
}

void TvImp::Share(const std::string& title, const std::string& content, const std::string& imagePath,
                  ResultCallback completeDelgate) {
    if (TheEnvironment().kind == PlatformKind::IPhone) {
        IOSPhoneInfo::Share(title, content, imagePath, std::move(completeDelgate));
    } else if (TheEnvironment().kind == PlatformKind::Android) {
        TheShareSheet().Share({.subject = title, .text = content, .filePath = imagePath}, std::move(completeDelgate));
    }
}

bool TvImp::IsOrganic() {
    const std::string& channel = PhoneInfoWrapper::afChannel().channel;
    return channel == "Organic" || channel == "unknown";
}

void TvImp::FetchSmallWithdrawHistory(int type, TvFetchMicroTXHistoryComplete complete) {
    const auto onReply = [complete = std::move(complete)](const WithdrawRecordResponse& reply) {
        const WithdrawRecordData history = reply.data.value_or(WithdrawRecordData());
        Call(complete, reply.code == MsgAckRoot::kSuccess, history.total, history.list);
    };
    ServerNet::WithdrawRecord({.zichanleixing = AssetType::kCash, .tixianleixing = type}, onReply, kNoOverlay);
}

void TvImp::AppsFlyerSendEvent(const std::string& eventName, const std::optional<EventMap>& eventMap) {
    AttributionService::Values values;
    if (eventMap) values.insert(eventMap->Entries().begin(), eventMap->Entries().end());
    TheAttribution().SendEvent(eventName, values);
}

void TvImp::AppsFlyerFetchDefautInviteLink(LinkCallback completeDelegate) {
    AppsFlyerGenerateInviteLink(std::nullopt, std::move(completeDelegate));
}

void TvImp::AppsFlyerGenerateInviteLink(const std::optional<EventMap>& extendInfo, LinkCallback completeDelegate) {
    const std::optional<LoginVRXResponseData>& user = SDKLogin::VRXData();
    if (!user) {
        NXDebug::Log("请先登录");
        return Call(completeDelegate, std::nullopt);
    }
    AppsFlyerAdapter::GenerateInviteLink(SDKConfigSetting::Required().oneLinkID, user->yaoqinma, extendInfo,
                                         std::move(completeDelegate));
}

void TvImp::ReportInviteTask(const std::string& taskId) {
    ServerNet::StatInviteTask(taskId);
}

void TvImp::FetchGameConfig(const std::string& bizCodes, TvFetchConfigComplete completeAction) {
    ServerNet::FetchGameConfig(bizCodes, [completeAction](bool success, const std::vector<GameConfig>& items) {
        Call(completeAction, success, items);
    });
}

void TvImp::FetchGame(const std::string& gameCode, TvFetchGameComplete fetchGameComplete) {
    ServerNet::BeginGame(gameCode, Converting(ToFetchData, std::move(fetchGameComplete)), kNoOverlay);
}

// It posts by itself, since it differs from ServerNet's end calls in what it converts and when it gives notice.
void TvImp::SettleGame(const std::string& gameCode, TvSettleGameComplete settleGameComplete,
                       const std::optional<EventMap>& extendDict, bool notification) {
    std::string error;
    const std::optional<Exts> exts = extendDict ? FromJson<Exts>(extendDict->ToJson(), &error) : std::nullopt;
    if (extendDict && !exts) return Complete(settleGameComplete, {.code = MsgAckRoot::kFailed, .msg = error});

    const auto onReply = [complete = std::move(settleGameComplete), notification](const ExcitationRewardRes& reply) {
        Complete(complete, reply, reply.GetAdv() ? Settle(*reply.GetAdv(), notification) : std::nullopt);
    };
    HttpProcess::Post<ExcitationRewardRes>("/game/event/end", ServerNet::CreateGameRequestBean(gameCode, exts), onReply,
                                           /*needReconnect=*/false);
}

void TvImp::DoubleGame(const std::string& gameCode, TvSettleGameComplete settleGameComplete) {
    const auto onReply = [complete = std::move(settleGameComplete)](const DoubledRes& reply) {
        std::optional<TvGameSettleData> data;
        if (reply.code == MsgAckRoot::kSuccess) data.emplace();
        if (data && reply.data) data->rewards = ConvertEach(reply.data->rewards, ToGameAward);
        Complete(complete, reply, data);
    };
    ServerNet::DoubleReward(gameCode, onReply, kNoOverlay);
}

void TvImp::CustomSettleGame(const std::string& gameCode, TvCustomSettleGameComplete settleGameComplete) {
    ServerNet::EndGame(gameCode, Converting(ToCustomSettleData, std::move(settleGameComplete)), kNoOverlay,
                       /*notification=*/true);
}

void TvImp::ShowVideo(const std::string& scendId, Action succeed, AdFailed failed, Action reward, Action closedEarly) {
    AdAdapter::ShowVideo(std::make_shared<BIDataSource>("", scendId), std::move(succeed), std::move(failed),
                         std::move(reward), /*showToast=*/true, std::move(closedEarly));
}

bool TvImp::IsVideoAvailable() {
    return AdAdapter::IsRewardedVideoAvailable();
}

void TvImp::ShowInterstitial(const std::string& adSceneId, Action succeed, AdFailed failed) {
    AdAdapter::ShowInterstitial(std::make_shared<BIDataSource>("", "", "", adSceneId), std::move(succeed),
                                std::move(failed));
}

bool TvImp::IsInterstitialAvailable() {
    return AdAdapter::IsInterstitialReady();
}

}  // namespace Torvane::SDK

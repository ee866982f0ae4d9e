#pragma once

#include "core/ads/iAd.h"
#include "core/library/Callbacks.h"
#include "core/library/TvGameData.h"
#include "core/library/TvWithdrawData.h"
#include "core/tracking/TrackArgs.h"
#include "frame/delegate/ViewDelegare.h"

namespace Torvane::SDK {

/// What stands behind TvSDK: the server's games in public records, ads by placement, sharing and invitations.
/// Every callback may be absent.
class TvLib {
public:
    virtual ~TvLib() = default;

    static TvLib& Instance();

    /// At the lower middle of the screen.
    virtual void ShowToastView(const std::string& content, float duration) = 0;
    /// Only a phone has a share sheet; elsewhere nobody is called.
    virtual void Share(const std::string& title, const std::string& content, const std::string& imagePath,
                       ResultCallback completeDelgate) = 0;

    // These open screens that stand above this floor; each is defined in the Entries.cpp of its feature.
    void ShowWithdrawView(int type);
    void ShowSmallWithdrawView(int type, ResultCallback completedDelegate, float amount);
    void ShowFragmentView(const DelegatePtr& viewDelegare);
    void SetAutoOpenState(bool state);
    void ShowInviteView(const DelegatePtr& viewDelegare);

    /// Whether no advertising channel is known to have brought this player.
    virtual bool IsOrganic() = 0;
    /// The cash withdrawals of one withdrawal type.
    virtual void FetchSmallWithdrawHistory(int type, TvFetchMicroTXHistoryComplete complete) = 0;

    virtual void AppsFlyerSendEvent(const std::string& eventName, const std::optional<EventMap>& eventMap) = 0;
    /// There is no link before the user login.
    virtual void AppsFlyerFetchDefautInviteLink(LinkCallback completeDelegate) = 0;
    virtual void AppsFlyerGenerateInviteLink(const std::optional<EventMap>& extendInfo,
                                             LinkCallback completeDelegate) = 0;
    virtual void ReportInviteTask(const std::string& taskId) = 0;

    virtual void FetchGameConfig(const std::string& bizCodes, TvFetchConfigComplete completeAction) = 0;
    virtual void FetchGame(const std::string& gameCode, TvFetchGameComplete fetchGameComplete) = 0;
    /// Stores the balances of the reply. Keys of `extendDict` that are no field of `Exts` are dropped.
    virtual void SettleGame(const std::string& gameCode, TvSettleGameComplete settleGameComplete,
                            const std::optional<EventMap>& extendDict, bool notification) = 0;
    /// Of the data, only `rewards` is filled.
    virtual void DoubleGame(const std::string& gameCode, TvSettleGameComplete settleGameComplete) = 0;
    virtual void CustomSettleGame(const std::string& gameCode, TvCustomSettleGameComplete settleGameComplete) = 0;

    /// The callbacks are those of AdAdapter::ShowVideo.
    virtual void ShowVideo(const std::string& scendId, platform::Action succeed, AdFailed failed,
                           platform::Action reward, platform::Action closedEarly = {}) = 0;
    virtual bool IsVideoAvailable() = 0;
    /// `succeed` runs when the ad closes.
    virtual void ShowInterstitial(const std::string& adSceneId, platform::Action succeed, AdFailed failed) = 0;
    virtual bool IsInterstitialAvailable() = 0;
};

}  // namespace Torvane::SDK

#pragma once

#include "core/library/TvLib.h"

namespace Torvane::SDK {

class TvImp final : public TvLib {
public:
    /// Turns the cash-out window's three notices into one result.
    class WithdrawDelegateImp final : public RequestDelegate {
    public:
        explicit WithdrawDelegateImp(ResultCallback completed) : completedDelegate(std::move(completed)) {}

        void OnBegin() override {}
        void OnSuccess() override { platform::Call(completedDelegate, true, ""); }
        void OnFailed(const std::string& errMsg) override { platform::Call(completedDelegate, false, errMsg); }

    private:
        ResultCallback completedDelegate;
    };

    static TvImp& DefaultInstance();

    void ShowToastView(const std::string& content, float duration) override;
    void Share(const std::string& title, const std::string& content, const std::string& imagePath,
               ResultCallback completeDelgate) override;
    bool IsOrganic() override;
    void FetchSmallWithdrawHistory(int type, TvFetchMicroTXHistoryComplete complete) override;

    void AppsFlyerSendEvent(const std::string& eventName, const std::optional<EventMap>& eventMap) override;
    void AppsFlyerFetchDefautInviteLink(LinkCallback completeDelegate) override;
    void AppsFlyerGenerateInviteLink(const std::optional<EventMap>& extendInfo, LinkCallback completeDelegate) override;
    void ReportInviteTask(const std::string& taskId) override;

    void FetchGameConfig(const std::string& bizCodes, TvFetchConfigComplete completeAction) override;
    void FetchGame(const std::string& gameCode, TvFetchGameComplete fetchGameComplete) override;
    void SettleGame(const std::string& gameCode, TvSettleGameComplete settleGameComplete,
                    const std::optional<EventMap>& extendDict, bool notification) override;
    void DoubleGame(const std::string& gameCode, TvSettleGameComplete settleGameComplete) override;
    void CustomSettleGame(const std::string& gameCode, TvCustomSettleGameComplete settleGameComplete) override;

    void ShowVideo(const std::string& scendId, platform::Action succeed, AdFailed failed, platform::Action reward,
                   platform::Action closedEarly) override;
    bool IsVideoAvailable() override;
    void ShowInterstitial(const std::string& adSceneId, platform::Action succeed, AdFailed failed) override;
    bool IsInterstitialAvailable() override;
};

}  // namespace Torvane::SDK

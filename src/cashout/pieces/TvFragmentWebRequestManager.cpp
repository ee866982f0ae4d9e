/*
 * Joins the activity to the server, the ads and the tracking. Replies are parsed into a state that
 * is stored in `DebrisDataManager`, where the play limits, the cooldown times and the campaign's
 * status are then read. A play first offers a video through `ShowAdBubble` or `ShowADSpin` and
 * settles when that succeeds. The settle starts a cooldown, kept in one flag for bubbles and one
 * for spins, which the next offer checks.
 */
#include "cashout/pieces/TvFragmentWebRequestManager.h"

#include "cashout/pieces/DebrisDataManager.h"
#include "core/ads/AdAdapter.h"
#include "core/datasource/BIDataSource.h"
#include "core/entrance/TvEntrance.h"
#include "core/facade/TvSDK.h"
#include "core/server/ServerNet.h"
#include "frame/log/TvDebug.h"
#include "frame/popups/GameToastView.h"
#include "frame/timers/TimeUtlis.h"
#include "platform/runtime/Runtime.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

using Service = TvFragmentWebRequestManager;

constexpr float kToastSeconds = 2;

// A reply without an `Adv` gives an empty state, which the requests below report as a failure.
Service::State StateOf(const Adv* adv) {
    return adv ? FromJson<TvFragmentActiveModel>(adv->extensions[Service::gameCode]) : std::nullopt;
}

// Asks for a video if plays are left and no cooldown runs. A refusal shows its reason and calls
// `failure` before this returns, so callers must have set their own flags by then.
void OfferVideo(const AdInfoData& quota, bool cooling, const std::string& placement, const Action& success,
                const Action& failure) {
    // Capturing by reference is enough, as this is called just while the function runs; the
    // video's callback outlives it and therefore copies.
    const auto refuse = [&](const char* reason) {
        Service::ShowToast(reason);
        Call(failure);
    };
    // With a limit of 10, the tenth play is allowed and the eleventh refused. This comes before
    // the cooldown, so a player out of plays isn't told to come back later the same day.
    if (quota.adCurrent >= quota.adLimit)
        return refuse("You have played many times today, \nplease come back tomorrow!");
    if (cooling) return refuse("Please take a break and come \nback later!");

    Service::RewardVideo(placement, [success, failure](eSDKRewardVideoResult result, const std::string&) {
        // A video closed early counts as a failure here, just like one that couldn't be shown.
        Call(result == eSDKRewardVideoResult::Reward ? success : failure);
    });
}

}  // namespace

void TvFragmentWebRequestManager::FetchInfo(FetchCallback completion, bool showLoading) {
    const auto onReply = [completion = std::move(completion)](const ExcitationRewardRes& reply) {
        const Adv* adv = reply.GetAdv();
        const State state = StateOf(adv);
        // A state implies that `adv` isn't null. Without `extensions_json` the limit is taken from
        // a default record.
        if (state) DebrisDataManager::ins().bubbleShowLimit = adv->extensions_json.value_or(ExtensionsJson()).subAction;
        Call(completion, state.has_value(), state);
    };
    ServerNet::BeginGame(gameCode, onReply, showLoading);
}

void TvFragmentWebRequestManager::SettleBubble(const std::string& rewardId, SettleCallback completion,
                                               bool showLoading) {
    const auto onReply = [completion = std::move(completion)](const ExcitationRewardRes& reply) {
        const Adv* adv = reply.GetAdv();
        State state = StateOf(adv);
        // The first reward's total replaces the state's own amount if it parses as a number: "2.5"
        // gives 2.5, while other text leaves the amount as it was. `adv` is touched just when
        // there is a state, which means it isn't null.
        if (const Balances* reward = state ? adv->FirstReward() : nullptr) {
            state->awardAmount = ParseFloat(reward->total).value_or(state->awardAmount);
        }
        Call(completion, state.has_value(), "", state);
    };
    Exts exts;
    exts.pieceId = rewardId;
    ServerNet::EndGame(gameCode, exts, onReply, showLoading, true);
}

void TvFragmentWebRequestManager::SettleWheel(SettleCallback completion) {
    // Shares the bubble's request; what was won is worked out of the reply by the other overload.
    SettleBubble("", std::move(completion), false);
}

void TvFragmentWebRequestManager::Fragment(std::function<void(bool)> completion, bool showLoading) {
    const auto onFetched = [completion = std::move(completion)](bool success, const State& state) {
        // Stored before the completion runs, so that it can read the new state. A failed fetch
        // leaves the former state in place.
        if (success) DebrisDataManager::ins().tvFragmentActiveModel = state;
        Call(completion, success);
    };
    FetchInfo(onFetched, showLoading);
}

void TvFragmentWebRequestManager::SettleBubble(const std::string& id, Action success, Action failure) {
    const auto onSettled = [success, failure](bool settled, const std::string&, const State& state) {
        if (!settled) return Call(failure);
        // The order matters: the cooldown takes its interval from the new state, and `success`
        // reads the grant from it.
        DebrisDataManager::ins().tvFragmentActiveModel = state;
        Inst().RefreshWaitTime();
        Call(success);
    };
    // The flag as third argument selects the overload that sends the request, not this one again.
    SettleBubble(id, onSettled, true);
}

void TvFragmentWebRequestManager::SettleWheel(std::function<void(const WinData&)> completion, Action failure) {
    SettleWheel(Bind([this, completion, failure](bool settled, const std::string&, const State& state) {
        if (!settled) return Call(failure);
        // The request reports `settled` just when the state has a value, so it can be dereferenced
        // past the check above.
        const WinData win = DebrisDataManager::SearchWinID(*state);
        DebrisDataManager::ins().tvFragmentActiveModel = state;
        // Spins cool down on their own flag, so a spin doesn't hold up the bubbles.
        CoolDown(m_isSpin, DebrisDataManager::ins().GetSpinAdInfoData().adInterval);
        Call(completion, win);
    }));
}

void TvFragmentWebRequestManager::ShowAdBubble(const std::string& placement, Action success, Action failure) {
    OfferVideo(DebrisDataManager::ins().GetBubbleAdInfoData(), m_isBubble, placement, success, failure);
}

void TvFragmentWebRequestManager::ShowADSpin(const std::string& placement, Action success, Action failure) {
    OfferVideo(DebrisDataManager::ins().GetSpinAdInfoData(), m_isSpin, placement, success, failure);
}

void TvFragmentWebRequestManager::RewardVideo(const std::string& placement, d_RewardVideoCallback callback) {
    // Takes whatever arguments the ad adapter passes and drops them; the caller learns of the
    // failure but not its cause.
    const auto failed = [=](const auto&...) {
        Track("Fragments_ad_finish_fail");
        Call(callback, eSDKRewardVideoResult::Fail, placement);
    };
    const auto rewarded = [=] {
        Track("Fragments_ad_finish_succes");
        Call(callback, eSDKRewardVideoResult::Reward, placement);
    };
    // Closing early is told to the caller as `Hide`, without a tracking event.
    const auto closedEarly = [=] { Call(callback, eSDKRewardVideoResult::Hide, placement); };
    AdAdapter::ShowVideo(std::make_shared<BIDataSource>(gameCode, placement), {}, failed, rewarded, true, closedEarly);
}

void TvFragmentWebRequestManager::RefreshWaitTime() {
    CoolDown(m_isBubble, DebrisDataManager::ins().GetBubbleAdInfoData().adInterval);
}

void TvFragmentWebRequestManager::CoolDown(bool& cooling, int seconds) {
    // The flag is captured by reference and written after this returns, so it must live as long as
    // the manager. Both flags passed in are its members; a local variable would be gone by then.
    TimeUtlis::Wait(static_cast<float>(seconds), Bind([&cooling](bool done) { cooling = !done; }));
}

bool TvFragmentWebRequestManager::CheckEntrance() {
    // Decides whether the activity is offered at all, whereas `CheckCampaign` looks at its dates'
    // outcome, the status.
    if (TvEntrance::Available()[TvEntrance::EntranceType::Fragment]) return true;
    TvDebug::Log("TvFragmentController->Fragment:非激励或者强制隐藏", ColorType::Fragment);
    return false;
}

bool TvFragmentWebRequestManager::CheckCampaign() {
    // Judges by the prize data, not by the state last fetched. While there is none, the activity
    // counts as not started.
    const auto& shown = DebrisDataManager::ins().winBigPrizesData;
    switch (shown ? shown->status : CampaignStatus::kNotStarted) {
        case CampaignStatus::kNotStarted: ShowToast(Translate("This activity hasn't started yet!")); return false;
        case CampaignStatus::kExpired: ShowToast(Translate("The activity has expired!")); return false;
        // Lets a running campaign through, and with it any status not named above.
        default: return true;
    }
}

void TvFragmentWebRequestManager::ShowBanner() {
    AdAdapter::ShowBanner(std::make_shared<BIDataSource>(gameCode, "", "", "", "game_banner"));
}

void TvFragmentWebRequestManager::ShowToast(const std::string& text) {
    GameToastView::Show(text, kToastSeconds, GameToastView::kLowerMiddle);
}

void TvFragmentWebRequestManager::Track(const std::string& eventName, const TrackArgs& map) {
    TvSDK::EventTrack::TrackEvent(eventName, map);
}

void TvFragmentWebRequestManager::ContactService(const std::string& title, const std::string& content) {
    TvSDK::Customer::Send(title, content);
}

}  // namespace Torvane::SDK

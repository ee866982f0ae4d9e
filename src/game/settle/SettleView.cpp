/*
 * Asks for a settlement, opens the reward view on a good answer and reports its progress through
 * one status callback. Show sends the request and, when the answer holds an award, adds the view
 * and hands it over to Layout. Layout keeps the data source and creates the handler of the claim
 * style, which starts a second later. The handler ends the view through OnCloseCliced or OnGiveUp,
 * and both paths give the data source the final award before the view is removed.
 */
#include "game/settle/SettleView.h"

#include "core/facade/TvSDK.h"
#include "frame/events/GameEventManager.h"
#include "frame/settings/TvCurrencyConfig.h"
#include "game/adapter/SDKAdapter.h"
#include "game/common/Const.h"
#include "game/config/SDKMgr.h"
#include "game/save/GameArchive.h"
#include "game/settle/BaseSettleHandler.h"
#include "game/viewkit/RewardCanvas.h"
#include "platform/log/Log.h"
#include "platform/runtime/Guard.h"
#include "platform/ui/Button.h"

namespace SDKWrapper {

using namespace platform;
using namespace Torvane::SDK;

namespace {

constexpr int kLoadingSeconds = 10;
/// The chest opens in this time.
constexpr float kHandlerDelaySeconds = 1;

// Shared by all calls of Show() through its Slot; `running` is true from the request until its
// answer.
struct SettleRequest {
    bool running = false;
};

// An answer without rewards counts as a failure, and AddHandler relies on this check when it takes
// the first reward.
bool HasAward(const std::optional<TvGameSettleData>& data) {
    return data && !data->rewards.empty();
}

void HideLoading() {
    GameEventManager::Dispatch(eventType::ShowLoading, {false});
}

void CountChestGiveUp(const PopConfig& config) {
    // The count from before this refusal decides on the interstitial, and the raised one is stored
    // afterwards: with 3 stored, IsDue gets 3 and 4 is saved. Adding 1.0 keeps the sum out of int
    // arithmetic.
    const int count = Lumo::GameArchive::PopNoCount();
    if (config.popIns && config.popIns->IsDue(count)) SDKAdapter::ShowInterstitial(Lumo::Const::INS_POP_NOTHANKS);
    Lumo::GameArchive::SetPopNoCount(TruncateToInt(count + 1.0));
}

}  // namespace

void SettleView::Show(SettleSourcePtr dataSource, OnStatusChanged onStatusChanged) {
    // The exchange tests and takes the flag in one step; a call that finds it taken fails without
    // touching the loading screen or the request under way.
    if (std::exchange(Slot<SettleRequest>().running, true)) return Call(onStatusChanged, ViewStatus::showFailed);
    GameEventManager::Dispatch(eventType::ShowLoading, {true, kLoadingSeconds});

    // Captures by value, because the answer may come after Show() has returned and its parameters
    // are gone.
    const auto onSettled = [dataSource, onStatusChanged](bool success, const std::string&, const std::string& error,
                                                         const std::optional<TvGameSettleData>& data) {
        // Released whatever the answer, or one failed settle would block all later ones.
        Slot<SettleRequest>().running = false;
        // The view is created only for a successful answer with an award; otherwise it stays null
        // and shares the failure path below. On success the loading screen is hidden by Start().
        SettleView* view = success && HasAward(data) ? RewardCanvas::Instance().AddView<SettleView>() : nullptr;
        if (!view) {
            HideLoading();
            Call(onStatusChanged, ViewStatus::showFailed);
            return Log::Info("TvSDK--结算失败--" + error);
        }
        view->Layout(dataSource, onStatusChanged, data);
        Call(onStatusChanged, ViewStatus::showSuccess);
    };
    SDKAdapter::DiscountSettle(dataSource->GetGameCode(), onSettled, GetDiscount(dataSource->GetSettleType()));
}

float SettleView::GetDiscount(SettleType settleType) {
    // The discount balances the highest multiple: 7 × 2/7 and 6 × 1/3 both come to 2, the same as
    // plain doubling. The float literals matter, since 2 / 7 in integers would be 0.
    if (settleType == SettleType::Countdown) return 2.f / 7;
    return settleType == SettleType::Dice ? 1.f / 3 : 1;
}

void SettleView::Start() {
    HideLoading();
    Find<Button>("Root/m_failedHandler")->onClick.Add(this, &SettleView::OnCloseCliced);
}

void SettleView::Layout(SettleSourcePtr dataSource, OnStatusChanged onStatusChanged,
                        const std::optional<TvGameSettleData>& gameSettleData) {
    // The prefix is read from the parameter before the move below empties it.
    TvSDK::EventTrack::TrackEvent("game_" + dataSource->GetPrefix() + "_show");
    m_dataSource = std::move(dataSource);
    m_onStatusChanged = std::move(onStatusChanged);
    if (HasAward(gameSettleData)) {
        AddHandler(*gameSettleData);
    } else {
        Find("Root/m_failedHandler")->SetActive(true);
    }
    ShowOccasion(m_dataSource->GetGameCode() == NameOf(eGameCode::plumplum__pass));
}

void SettleView::AddHandler(const TvGameSettleData& gameSettleData) {
    // A prop is not offered by countdown or dice: it gets the Normal template whatever style the
    // source asks for. Only the first reward decides.
    const bool isProp = gameSettleData.rewards.front().zichanleixing == AssetType::kProp;
    const SettleType type = isProp ? SettleType::Normal : m_dataSource->GetSettleType();
    Node* handler = TemplateManager::New("RewardViews/Settle" + NameOf(type), Find("Root/m_handleArea"));
    handler->SetActive(false);
    // The settle data is copied into the delayed step, since the reference may no longer be valid
    // when the second is over. Until then m_settleHandler stays null.
    Run(Delay(kHandlerDelaySeconds, [this, handler, gameSettleData] {
        handler->SetActive(true);
        // The node is activated before its handler is initialised, as Init of a handler may use
        // what its Awake has found.
        m_settleHandler = handler->Get<BaseSettleHandler>();
        m_settleHandler->Init(m_dataSource->GetGameCode(), gameSettleData, m_dataSource,
                              Bind(&SettleView::OnCloseCliced), Bind(&SettleView::OnGiveUp));
    }));
}

// A passed level gets the firework and a banner in place of the chest: the EN animation for the
// language "en", the ID one for any other.
void SettleView::ShowOccasion(bool levelPassed) {
    Find("Root/m_rewardObj/m_chest")->SetActive(!levelPassed);
    Find("m_firework")->SetActive(levelPassed);
    Node* passReward = Find("Root/m_rewardObj/m_passReward");
    passReward->SetActive(levelPassed);
    if (!levelPassed) return;
    const bool english = TvCurrencyConfig::Required().GetCurrencyLocalization().language == "en";
    passReward->Find("m_animationEN")->SetActive(english);
    passReward->Find("m_animationID")->SetActive(!english);
}

void SettleView::OnCloseCliced() {
    // Empty when no handler has started, either because there was no award or because the first
    // second is not over; the data source must accept that. GameAward() is read before Remove()
    // takes the view away.
    const auto award = m_settleHandler ? std::optional(m_settleHandler->GameAward()) : std::nullopt;
    // A fly-in that fails must not keep the player in a view whose claim has been paid.
    Guard([&] { m_dataSource->OnSettleCompleted(award); });
    Call(m_onStatusChanged, ViewStatus::destroy);
    Remove();
}

void SettleView::OnGiveUp() {
    // Reported before the close, so the listener hears giveUp first and destroy second.
    Call(m_onStatusChanged, ViewStatus::giveUp);
    OnCloseCliced();
    const auto& config = SDKMgr::rewardConfig();
    // Refusals count towards the interstitial only for the chest's game code, not for a passed
    // level.
    if (config && m_dataSource->GetGameCode() == NameOf(eGameCode::plumplum)) CountChestGiveUp(config->popConfig);
}

}  // namespace SDKWrapper

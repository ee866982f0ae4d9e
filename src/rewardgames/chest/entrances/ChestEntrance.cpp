/*
 * Decides whether a chest may open now, and tells the delegate and the tracking what came of it. A
 * begin request fills the chest's cache with a game block. Show in a derived class calls Adopt,
 * which wraps the host's delegate, and then Offer, which checks the block, the daily count, the
 * countdown and the views in that order. Closing through the wrapped delegate restarts the
 * countdown that Offer measures.
 */
#include "rewardgames/chest/entrances/ChestEntrance.h"

#include "core/server/ServerNet.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/events/GameEventManager.h"
#include "frame/settings/SDKConfigSetting.h"
#include "frame/util/GameUtils.h"
#include "frame/view/Global.h"
#include "platform/text/Numbers.h"
#include "rewardgames/chest/box/BoxGameController.h"
#include "rewardgames/chest/pacing/PacingModels.h"

namespace Torvane::SDK {

using namespace platform;
using ChestRules::Refusal;

void ChestEntranceModel::SetController(BaseController* c) {
    BaseModel::SetController(c);
    preBoxTime = TheClock().RealTime();
}

ChestEntrance::ChestEntrance(const Traits& traits, std::string name, std::string path)
    : BaseController(std::move(name), std::move(path)), m_traits(traits) {}

void ChestEntrance::BeginAtSignIn(bool SDKConfigSetting::*setting, TvEntrance::EntranceType entrance) {
    const auto begin = [this, setting, entrance] {
        // Both conditions are read at sign-in, not at registration, so settings that arrive after
        // the constructor has run still count.
        if (SDKConfigSetting::Required().*setting && TvEntrance::Available()[entrance]) SendBegin();
    };
    GameEventManager::AddEvent(eventType::LoginABServer, {this, begin});
}

void ChestEntrance::SendBegin() const {
    // The code is captured by value, since SetGameCode may change the entrance's code before the
    // reply arrives.
    const auto keep = [code = GameCode()](const ExcitationRewardRes& reply) {
        if (const Adv* adv = reply.GetAdv()) BoxGameModel::Inst().AddAdConfig(code, *adv);
    };
    ServerNet::BeginGame(GameCode(), keep, /*showloading=*/false);
}

void ChestEntrance::Remove() {
    // The local copy keeps this delegate even if a callback leads to a new Show, which replaces
    // mViewImp; it is null before the first one.
    const DelegatePtr viewImp = mViewImp;
    if (!viewImp) return;
    if (mBaseView) mBaseView->Close();
    Global::GetController<BoxGameController>().Remove(m_traits.code);
    viewImp->OnDestroy(DismissReason::DeveloperClose);
}

void ChestEntrance::OpenChest(const DelegatePtr& viewImp, const std::string& title) const {
    const DataSourcePtr dataSource = ChestRules::MakeDataSource(GameCode(), m_traits.placement);
    ChestRules::NameChestEvents(*dataSource, m_traits.group);
    Global::GetController<BoxGameController>().Show(dataSource, BoxGameModel::Inst().GetAdsConfig(GameCode()), viewImp,
                                                    title);
}

void ChestEntrance::Adopt(const DelegatePtr& viewImp) {
    mViewImp = std::make_shared<View_ViewImp>(viewImp);
    const auto closed = [this, viewImp](DismissReason reason) {
        // The host's delegate may be null, and the countdown restarts either way.
        if (viewImp) viewImp->OnDestroy(reason);
        RestartCountdown();
    };
    mViewImp->AddDestroyBack({this, closed});
}

void ChestEntrance::Offer(const std::function<void(const Adv&)>& open) {
    const std::optional<Adv> adv = BoxGameModel::Inst().GetAdsConfig(GameCode());
    // The chest does not open on a block without `ads`, so that one is as good as none.
    if (!adv || !adv->ads) {
        SendBegin();
        return Refuse(ChestRules::kNoGameBlock);
    }
    BoxGameModel::Inst().FileSettings(GameCode(), *adv);

    const BoxGameInfo info = ServerNet::StringToObject(adv->extensions.Dump());
    // Reaching the maximum is enough: 3 of 3 is refused, and so is 0 of 0.
    if (info.dailyEnvelope >= info.dailyEnvelopeMax) return Refuse(ChestRules::kDailyLimit);

    // Level 0 waits for `begin_countdown`, any other level for `play_countdown`.
    const std::string& countdown = adv->level != 0 ? adv->play_countdown : adv->begin_countdown;
    if (!ChestRules::HasWaited(countdown, m_model->preBoxTime)) return Refuse(ChestRules::kTooSoon);
    if (m_traits.restartsOnPassing) RestartCountdown();

    // A countdown that cannot be parsed counts as 0 here.
    if (const auto conflict = FindConflict(ParseFloat(countdown).value_or(0))) return Refuse(*conflict);
    open(*adv);
}

void ChestEntrance::Refuse(const Refusal& refusal) const {
    ChestRules::Refuse(refusal, TouchOff(), mViewImp);
}

void ChestEntrance::ReportShown() const {
    TellShown();
    TrackShown();
}

void ChestEntrance::TellShown() const {
    // A copy, since the delegate may call `Show` again.
    const DelegatePtr viewImp = mViewImp;
    viewImp->OnShow();
}

void ChestEntrance::TrackShown() const {
    AppsFlyerEventTracker::Track(TouchOff(), {{"result", 1}});
}

std::optional<Refusal> ChestEntrance::FindConflict(float countdown) const {
    if (!mBaseView || !mBaseView->GetNode()->IsActive()) return std::nullopt;
    // An active view with a countdown of 30 is reported as too soon; with 0 there is no wait to
    // name, so the view is given as the reason.
    return countdown > 0 ? ChestRules::kTooSoon : ChestRules::kViewInTheWay;
}

std::optional<Refusal> ChestEntrance::FindChestConflict(std::string_view controller, ColorType category) {
    if (!ChestRules::IsViewInTheWay(controller, category)) return std::nullopt;
    return ChestRules::kViewInTheWay;
}

std::string ChestEntrance::GameCode() const {
    return GameUtils::s(m_traits.code);
}

std::string ChestEntrance::TouchOff() const {
    // The group "foam" gives "foam_touchoff", used for shown and refused offers alike.
    return std::string(m_traits.group) + "_touchoff";
}

void ChestEntrance::RestartCountdown() {
    m_model->preBoxTime = TheClock().Time();
}

}  // namespace Torvane::SDK

#include "rewardgames/chest/offline/OfflineGameController.h"

#include "core/ads/AdAdapter.h"
#include "core/entrance/TvEntrance.h"
#include "core/login/SaveKey.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/delegate/ViewImp.h"
#include "frame/events/GameEventManager.h"
#include "frame/settings/SDKConfigSetting.h"
#include "frame/util/GameUtils.h"
#include "frame/view/VPath.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Numbers.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr ChestRules::Refusal kNotAwayLongEnough{ResultType::TimeNotEnough, "时间未到"};

int TakeSecondsAway() {
    const int seconds = ParseInt(ThePrefs().GetString(SaveKey::OFFLINE_TIME)).value_or(0);
    ThePrefs().Delete(SaveKey::OFFLINE_TIME);
    return seconds;
}

/// The last payload of the block decides.
bool HasGiftsLeftToday(const Adv& adv) {
    if (adv.extensions.Members().empty()) return false;
    const auto& [name, counts] = adv.extensions.Members().back();
    return counts["dailyEnvelope"].AsInt().value_or(0) < counts["dailyEnvelopeMax"].AsInt().value_or(0);
}

}  // namespace

OfflineGameController::OfflineGameController()
    : OnePlayControllerOf(
          {.viewPath = VPath::OfflineGameView, .displayEvent = eventGameTrack::offline_palyableui_uidisplay}) {
    dataSource = ChestRules::MakeDataSource(GameUtils::s(eGameCode::plumplum__offlinegift), "offline");
    if (!SDKConfigSetting::Required().offlineGame) return;
    GameEventManager::AddEvent(eventType::LoginABServer, {this, &OfflineGameController::OnSignedIn});
}

void OfflineGameController::OnSignedIn() {
    if (!TvEntrance::Available()[TvEntrance::EntranceType::Offline]) return;
    SendBegin([this](const Adv&) { Offer(); });
    GameEventManager::AddEvent(eventType::ApplicationFront, {this, &OfflineGameController::OnApplicationFront});
}

void OfflineGameController::OnApplicationFront() {
    // The ad layer tells of a return from an ad only once, and the root has asked first: it then stores no time away.
    const bool backFromAd = ThePrefs().GetString(SaveKey::OFFLINE_TIME).empty();
    if (!backFromAd && OfflineGameModel::Inst().beginData) Offer();
}

void OfflineGameController::Offer() {
    Show(std::make_shared<ViewImp>());
}

void OfflineGameController::Show(DelegatePtr viewImp) {
    mViewImp = std::move(viewImp);
    if (const std::optional<Adv> adv = OfflineGameModel::Inst().beginData) return Show(*adv);
    SendBegin({});
    Refuse(ChestRules::kNoGameBlock);
}

void OfflineGameController::Show(DataSourcePtr source, const Adv& adv, DelegatePtr viewImp) {
    dataSource = std::move(source);
    mViewImp = std::move(viewImp);
    Show(adv);
}

void OfflineGameController::Show(const Adv& adv) {
    if (AdAdapter::CheckBackFromAndroidActivity()) return;
    FileSettings(adv);

    if (TakeSecondsAway() < ParseDouble(adv.play_countdown).value_or(0)) return Refuse(kNotAwayLongEnough);
    if (!HasGiftsLeftToday(adv)) return Refuse(ChestRules::kDailyLimit);
    if (ChestRules::IsViewInTheWay("OfflineGameController", ColorType::OfflineBox)) {
        return Refuse(ChestRules::kViewInTheWay);
    }
    Open(adv);
}

void OfflineGameController::Refuse(const ChestRules::Refusal& refusal) const {
    ChestRules::Refuse(refusal, eventGameTrack::offline_touchoff, mViewImp);
}

void OfflineGameController::Open(const Adv& adv) {
    // A copy, since the delegate may call `Show` again.
    const DelegatePtr viewImp = mViewImp;
    if (!OpenWindow()) return;
    mView->Show(adv, dataSource, viewImp);
    AppsFlyerEventTracker::Track(eventGameTrack::offline_touchoff, {{"result", "1"}});
    TrackDisplay(ChestRules::VideoFlag(adv) != 0 ? 1 : 0);
    ChestRules::ShowBannerUntilClosed(dataSource, viewImp);
}

}  // namespace Torvane::SDK

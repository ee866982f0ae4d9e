#include "rewardgames/chest/multiple/MultipleGameController.h"

#include "core/facade/Gate.h"
#include "core/server/ServerNet.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/events/GameEventManager.h"
#include "frame/settings/SDKConfigSetting.h"
#include "platform/runtime/Runtime.h"
#include "rewardgames/chest/common/ChestRules.h"
#include "rewardgames/chest/multiple/DispatchedGames.h"
#include "rewardgames/chest/pacing/PacingModels.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr const char* kOwnCode = InterstitialPacing::kSharedCode;
constexpr eventGameTrack kTouchOff = eventGameTrack::multiple_touchoff;
constexpr Gate kGate{TvEntrance::EntranceType::Multiple, kTouchOff, "SDK未初始化"};
/// The code of a begin reply when the server has no game to offer.
constexpr int kNoScene = 5;

void TrackFailure(const std::string& reason) {
    AppsFlyerEventTracker::Track(kTouchOff, {{"result", 0}, {"reason", reason}});
}

}  // namespace

MultipleGameController::MultipleGameController() {
    SetModel<MultipleGameModel>();
    GameEventManager::AddEvent(eventType::LoginABServer, {this, &MultipleGameController::OnSignedIn});
}

void MultipleGameController::OnSignedIn() {
    const SDKConfigSetting& settings = SDKConfigSetting::Required();
    if (!settings.multipleGame || !TvEntrance::Available()[TvEntrance::EntranceType::Multiple]) return;
    SendBegin(kOwnCode);
    for (const std::string& code : settings.multipleGameCodes) {
        if (code != kOwnCode) SendBegin(code);
    }
}

void MultipleGameController::SendBegin(const std::string& gameCode) {
    MultipleGameModel::SaveAdv(gameCode, std::nullopt);
    const auto onReply = [this, gameCode](const ExcitationRewardRes& reply) {
        mData = reply;
        if (const Adv* adv = reply.GetAdv()) return MultipleGameModel::SaveAdv(gameCode, *adv);
        TrackFailure(reply.msg);
    };
    ServerNet::BeginGame(gameCode, Bind(onReply), /*showloading=*/false);
}

void MultipleGameController::Show(const DelegatePtr& viewImp) {
    Show(kOwnCode, viewImp);
}

void MultipleGameController::Show(const std::string& gameCode, const DelegatePtr& viewImp) {
    mViewImp = std::make_shared<View_ViewImp>(viewImp);
    if (!kGate.Admits(viewImp)) return;
    if (MultipleGameModel::GetAdv(gameCode)) return Show(gameCode);

    const bool noScene = mData && mData->code == kNoScene;
    if (viewImp) viewImp->OnFailed(noScene ? ResultType::ServerNo : ResultType::NetError);
    if (!noScene) SendBegin(gameCode);
    TrackFailure(noScene ? "没有场景可触发" : ChestRules::kNoGameBlock.reason);
}

void MultipleGameController::Show(const std::string& gameCode) {
    // Copies, since a game may close, and the caller may call again, before this returns.
    const Adv adv = MultipleGameModel::GetAdv(gameCode).value();
    const std::shared_ptr<View_ViewImp> viewImp = mViewImp;

    const std::string& countdown = opened ? adv.play_countdown : adv.begin_countdown;
    if (!ChestRules::HasWaited(countdown, MultipleGameModel::GetPreTime(gameCode))) {
        viewImp->OnFailed(ChestRules::kTooSoon.result);
        return AppsFlyerEventTracker::Track(kTouchOff, {{"reason", ChestRules::kTooSoon.reason}});
    }
    opened = true;
    viewImp->AddDestroyBack({this, [this, gameCode](DismissReason reason) { OnClosed(gameCode, reason); }});
    MultipleGameModel::Inst().FileSettings(kOwnCode, adv);
    DispatchedGames::OpenAll(gameCode, adv, viewImp);
}

void MultipleGameController::OnClosed(const std::string& gameCode, DismissReason reason) {
    SendBegin(gameCode);
    MultipleGameModel::SetPreTime(gameCode, TheClock().Time());
    if (const DelegatePtr caller = mViewImp->ViewImp()) caller->OnDestroy(reason);
}

void MultipleGameController::Remove() {
    DispatchedGames::RemoveAll(eGameCode::multiple);
}

}  // namespace Torvane::SDK

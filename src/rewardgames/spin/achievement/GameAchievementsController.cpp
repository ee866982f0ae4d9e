/*
 * Fetches the milestones and settles a reached one with the server. `Show` ends the game there
 * first, and the window is opened only once an award block has come back. A failed request is
 * tracked and told to the delegate without opening anything. The opener's delegate is captured
 * with each request, so that a later `Show` cannot redirect an earlier reply.
 */
#include "rewardgames/spin/achievement/GameAchievementsController.h"

#include "core/ads/AdScene.h"
#include "core/datasource/BIDataSource.h"
#include "core/login/Vocabulary.h"
#include "core/server/ServerNet.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/log/NXDebug.h"
#include "frame/view/VPath.h"
#include "rewardgames/chest/common/ChestRules.h"
#include "rewardgames/spin/common/Toasts.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

/// Empty when the block has none that can be read.
Achievement PayloadOf(const Adv& block) {
    return FromServerText<Achievement>(block.extensions.Text(), "The achievements").value_or(Achievement());
}

// The delegate gets an empty settlement and then the failure. It must not be null, which
// `GetRewards` sees to. The opener's `act` is not called on this path.
void ReportFailure(const std::string& msg, const DelegatePtr& viewImp) {
    AppsFlyerEventTracker::Track(eventGameTrack::achievement_touchoff, {{"result", 0}, {"reason", msg}});
    AppsFlyerEventTracker::Track(eventGameTrack::achievement_palyableui_complete,
                                 {{"ad_need", 0}, {"result", 0}, {"reason", msg}});
    viewImp->OnSettleCompleted({});
    viewImp->OnFailed(ResultType::NetError);
}

}  // namespace

GameAchievementsController::GameAchievementsController()
    : LayeredController(VPath::GameAchievementsView, ViewLayer::Middle) {
    SetModel<GameAchievementsModel>();
}

void GameAchievementsController::RegeistRewardLevel(std::function<void(const AchievementConfig&)> act) const {
    const auto onReply = [act = std::move(act)](const ExcitationRewardRes& reply) {
        const Adv* block = reply.GetAdv();
        // `act` is called on failure as well, with the code telling the cases apart.
        if (!block) return Call(act, AchievementConfig{.code = ResultType::NetError});
        const Achievement payload = PayloadOf(*block);
        NXDebug::Log("achievement = " + ToJson(payload).Dump());
        Call(act, AchievementConfig{.arry = payload.achievement.points, .rewardIcon = payload.achievement.cash});
    };
    ServerNet::BeginGame(NameOf(eGameCode::achievement), onReply, /*showloading=*/false);
}

void GameAchievementsController::Show(bool lasted, AchievementPaid act, DelegatePtr viewImp) {
    mViewImp = std::move(viewImp);
    GetRewards(lasted, std::move(act));
}

void GameAchievementsController::GetRewards(bool lasted, AchievementPaid act) {
    // A plain delegate stands in for a missing one, so the steps after the reply can call it
    // without a test.
    const DelegatePtr opener = mViewImp ? mViewImp : std::make_shared<ViewDelegare>();
    SendGameEnd(
        Bind([this, act = std::move(act), opener](const Adv& adv) { OnSettled(adv, act, opener); }),
        [opener](const std::string& msg) { ReportFailure(msg, opener); }, lasted);
}

void GameAchievementsController::SendGameEnd(std::function<void(const Adv&)> act,
                                             std::function<void(const std::string&)> failed, bool lasted) const {
    const auto onReply = [act = std::move(act), failed = std::move(failed)](const ExcitationRewardRes& reply) {
        if (const Adv* block = reply.GetAdv()) return Call(act, *block);
        // The failure handler runs before the toast, with the server's own message as its reason.
        Call(failed, reply.msg);
        ToastNetworkError();
    };
    ServerNet::EndGame(NameOf(eGameCode::achievement), Exts{.lasted = lasted ? 1 : 0}, onReply, /*showloading=*/false,
                       /*notification=*/true);
}

void GameAchievementsController::OnSettled(const Adv& adv, const AchievementPaid& act, const DelegatePtr& viewImp) {
    AppsFlyerEventTracker::Track(eventGameTrack::achievement_touchoff, {{"result", 1}});
    // The award has been granted by now, so the track above keeps its result of 1 even when no
    // window can be opened.
    if (!ActiveWindow()) return viewImp->OnFailed(ResultType::Unknown);
    mView->Show(adv, PayloadOf(adv), act, viewImp);
    viewImp->OnShow();
    ChestRules::ShowBannerUntilClosed(std::make_shared<BIDataSource>("", "", "", "", AdScene::ACHIEVE_BANNER), viewImp);
}

void GameAchievementsController::Remove() {
    if (mView) mView->Close();
}

}  // namespace Torvane::SDK

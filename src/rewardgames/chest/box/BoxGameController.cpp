/*
 * Sits between a chest's opener and its view: it keeps the source and delegate of the latest
 * opening, brings up the window, and chooses the sign-in or the ordinary presentation by game
 * code. The view comes back here to settle with the server and to decline, and both go by that
 * stored source. Server blocks, declines and interstitial settings are passed on to the model
 * under the game code.
 */
#include "rewardgames/chest/box/BoxGameController.h"

#include "core/ads/AdAdapter.h"
#include "core/server/ServerNet.h"
#include "frame/util/GameUtils.h"
#include "frame/view/Global.h"
#include "frame/view/VPath.h"
#include "rewardgames/chest/common/ChestRules.h"
#include "rewardgames/chest/entrances/BubbleGameController.h"
#include "rewardgames/chest/pacing/PacingModels.h"

namespace Torvane::SDK {

using namespace platform;

BoxGameController::BoxGameController() : LayeredController(VPath::BoxGamePath, ViewLayer::Middle) {
    SetModel<BoxGameModel>();
}

void BoxGameController::Show(DataSourcePtr source, const std::optional<Adv>& adv, DelegatePtr viewImp,
                             const std::string& title) {
    // Returns before anything is stored, so a block without ads leaves the previous source and
    // delegate in force.
    if (!adv || !adv->ads) return;
    dataSource = std::move(source);
    // The banner goes with a closing callback, so there has to be a delegate.
    mViewImp = viewImp ? std::move(viewImp) : std::make_shared<ViewDelegare>();
    // The delegate hears this even if the window then fails to come up.
    mViewImp->OnOpen();
    if (!ActiveWindow()) return;
    // A check-in chest skips the display event and the banner below.
    if (Runs(eGameCode::checkin)) return mView->ShowSigin(*adv, dataSource, mViewImp);

    dataSource->Track(dataSource->ui_uidisplay, {{"ad_need", ChestRules::VideoFlag(*adv)}});
    ChestRules::ShowBannerUntilClosed(dataSource, mViewImp);
    mView->ShowBox(*adv, dataSource, mViewImp, title);
}

void BoxGameController::Remove(eGameCode code) {
    if (!mView || !Runs(code)) return;
    mView->Close();
    // The delegate that would take the banner away is not told.
    TvBannerWrapper::RemoveBanner();
}

void BoxGameController::SetBtnCloseState(bool visible) {
    if (mView) mView->SetBtnCloseState(visible);
}

void BoxGameController::SendEndGame(std::function<void(const Adv&)> act,
                                    std::function<void(const std::string&)> faildBack) const {
    // Copied now, because another Show may replace dataSource before the reply arrives; the block
    // is then still filed under the game that asked for it.
    const std::string code = dataSource->GetGameCode();
    const auto onReply = [code, act, faildBack](const ExcitationRewardRes& reply) {
        const Adv* adv = reply.GetAdv();
        if (!adv) return Call(faildBack, reply.msg);
        BoxGameModel::Inst().AddAdConfig(code, *adv);
        Call(act, *adv);
    };
    ServerNet::EndGame(code, onReply, /*showloading=*/false, /*notification=*/true);
}

void BoxGameController::NoThanks() {
    const std::string code = dataSource->GetGameCode();
    // Added before the check for a due interstitial, so that this decline can count towards it.
    BoxGameModel::Inst().AddThanks(code);
    nothanksBtnClick(code);
    BoxGameModel::Inst().ShowInterstitialIfDue(code, dataSource, mViewImp);
    if (Runs(eGameCode::plumplum)) Global::GetController<BubbleGameController>().OpenWindow();
}

void BoxGameController::ActivityComplete() const {
    if (dataSource) unlockBtnClick(dataSource->GetGameCode());
}

bool BoxGameController::Runs(eGameCode code) const {
    // Before the first opening there is no source, and no code matches.
    return dataSource && dataSource->GetGameCode() == GameUtils::s(code);
}

void BoxGameController::AddInterstitial(eGameCode code, int value) {
    BoxGameModel::Inst().AddInterstitial(GameUtils::s(code), value);
}

void BoxGameController::AddInteinterstitialMax(eGameCode code, int value) {
    BoxGameModel::Inst().AddInteinterstitialMax(GameUtils::s(code), value);
}

void BoxGameController::AddInterstitialClose(eGameCode code, int value) {
    BoxGameModel::Inst().AddInterstitialClose(GameUtils::s(code), value);
}

void BoxGameController::AddInterstitialBegin(eGameCode code, int value) {
    BoxGameModel::Inst().AddInterstitialBegin(GameUtils::s(code), value);
}

}  // namespace Torvane::SDK

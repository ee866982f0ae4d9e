/*
 * Takes a one-play game from its opening to the server's answer, while virtual functions supply
 * the view, the model and the pacing. Show stores the source first, because the settings, the
 * display event and the later requests all read from it. Replies to begin and end both pass
 * through OnReply, which keeps the returned block before the caller's callback sees it.
 */
#include "rewardgames/chest/common/OnePlayController.h"

#include "core/server/ServerNet.h"
#include "frame/util/GameUtils.h"
#include "rewardgames/chest/common/ChestRules.h"

namespace Torvane::SDK {

OnePlayController::OnePlayController(std::string name, const Traits& traits)
    : BaseController(std::move(name), traits.viewPath), m_traits(traits) {}

void OnePlayController::Show(DataSourcePtr source, const Adv& adv, DelegatePtr viewImp) {
    dataSource = std::move(source);
    mViewImp = viewImp;
    // Filed before the window opens, so the settings hold even if it does not come up.
    FileSettings(adv);
    if (!OpenWindow()) return;

    TrackDisplay(ChestRules::VideoFlag(adv));
    mView->Show(adv, dataSource, viewImp);
    ChestRules::ShowBannerUntilClosed(dataSource, viewImp);
    if (viewImp) viewImp->OnShow();
}

void OnePlayController::Remove(eGameCode gameCode) {
    if (!dataSource || dataSource->GetGameCode() != GameUtils::s(gameCode)) return;
    if (mView) mView->Close();
    // Held in a local, since the delegate may open another game from within the call and so
    // replace mViewImp.
    if (const DelegatePtr viewImp = mViewImp) viewImp->OnDestroy(DismissReason::DeveloperClose);
}

OnePlayView* OnePlayController::OpenWindow() {
    mView = OpenView();
    if (!mView) return nullptr;
    // The view calls back through its controller to settle and to decline, so this has to precede
    // its Show.
    mView->Attach(*this);
    mView->SetLayer(ViewLayer::Middle);
    return mView;
}

void OnePlayController::SendBegin(Answered act) const {
    if (!dataSource) return;
    // No failure callback is given: without a block in the reply, `act` does not run.
    ServerNet::BeginGame(dataSource->GetGameCode(), OnReply(std::move(act), {}), /*showloading=*/false);
}

void OnePlayController::SendEnd(Answered act, EndFailed failed) const {
    ServerNet::EndGame(dataSource->GetGameCode(), OnReply(std::move(act), std::move(failed)), m_traits.endsUnderOverlay,
                       /*notification=*/true);
}

std::function<void(const ExcitationRewardRes&)> OnePlayController::OnReply(Answered act, EndFailed failed) const {
    return Bind([this, act = std::move(act), failed = std::move(failed)](const ExcitationRewardRes& reply) {
        const Adv* adv = reply.GetAdv();
        if (!adv) return platform::Call(failed, reply.msg);
        KeepBlock(*adv);
        platform::Call(act, *adv);
    });
}

void OnePlayController::FileSettings(const Adv& adv) const {
    Pacing().FileSettings(dataSource->GetGameCode(), adv);
}

void OnePlayController::TrackDisplay(int adNeed) const {
    dataSource->Track(m_traits.displayEvent, {{"ad_need", adNeed}});
}

}  // namespace Torvane::SDK

/*
 * Opens a game, settles its plays and removes it, in one flow that the game's table adjusts. A
 * plain opening passes the gate and begins on the server, while the dispatcher's goes straight to
 * OpenGame with its own source and block. Both store the block in the model before the view is
 * shown, because the view reads it back on a refresh. SendGameEnd replaces that block after each
 * settled play.
 */
#include "rewardgames/spin/common/SpinGameController.h"

#include "core/ads/AdAdapter.h"
#include "core/server/ServerNet.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "platform/resources/Templates.h"
#include "rewardgames/spin/common/Blocks.h"
#include "rewardgames/spin/common/Toasts.h"
#include "rewardgames/spin/common/WrapOpener.h"

namespace Torvane::SDK {

namespace {

// A missing opener becomes a plain delegate, so the calls on it further down need no null check.
DelegatePtr OrDeaf(DelegatePtr viewImp) {
    return viewImp ? std::move(viewImp) : std::make_shared<ViewDelegare>();
}

}  // namespace

SpinGameController::SpinGameController(std::string name, const SpinGame& game)
    : BaseController(std::move(name), game.viewPath), m_game(game) {}

void SpinGameController::Show(const DelegatePtr& viewImp) {
    // A refused opening replaces the source as well, and with it the code that `Remove` answers to.
    dataSource = m_game.MakeDataSource();
    if (m_game.gate.Admits(viewImp)) Begin(viewImp);
}

void SpinGameController::Show(DataSourcePtr source, const Adv& adv, DelegatePtr viewImp) {
    const DelegatePtr opener = OrDeaf(std::move(viewImp));
    mViewImp = opener;
    dataSource = std::move(source);
    m_model->beginData = adv;
    // Reset before OpenGame, because the view takes its level from here when the source has
    // IsMutiple set.
    m_model->level = 0;
    OpenGame(m_model->beginData, opener);
}

void SpinGameController::Begin(const DelegatePtr& viewImp) {
    mViewImp = OrDeaf(viewImp);
    dataSource = m_game.MakeDataSource();
    // The view's pictures are made while the server answers, so that its first frame finds them.
    platform::TheTemplates().PreparePicturesOf(viewPath);

    // The opener is captured, so a reply goes to the one who asked even if a later opening has
    // replaced mViewImp.
    const auto onReply = [this, opener = mViewImp](const ExcitationRewardRes& reply) {
        const Adv* block = reply.GetAdv();
        if (!block) {
            ToastNetworkError();
            return OnBeginFailed(reply, opener);
        }
        m_model->beginData = *block;
        OnBegun(*block, opener);
    };
    ServerNet::BeginGame(dataSource->GetGameCode(), Bind(onReply), /*showloading=*/true);
}

void SpinGameController::OnBegun(const Adv& adv, const DelegatePtr& viewImp) {
    OpenGame(adv, viewImp);
    AppsFlyerEventTracker::Track(m_game.Event(SpinEvent::TouchOff), {{"result", 1}});
}

void SpinGameController::OnBeginFailed(const MsgAckRoot& reply, const DelegatePtr& viewImp) {
    viewImp->OnFailed(m_game.beginFailure);
    TrackRefusal(reply.msg);
}

void SpinGameController::TrackRefusal(const std::string& reason) const {
    AppsFlyerEventTracker::Track(m_game.Event(SpinEvent::TouchOff), {{"result", 0}, {"reason", reason}});
}

SpinGameView* SpinGameController::OpenWindow() {
    const SpinGameView* before = mView;
    mView = OpenView();
    if (!mView) return nullptr;
    // A reused view is attached already. A new one needs its controller before Show, which reads
    // the game through it.
    if (mView != before) mView->Attach(*this, m_activityHook);
    mView->SetLayer(ViewLayer::Middle);
    return mView;
}

void SpinGameController::OpenGame(const Adv& adv, const DelegatePtr& viewImp) {
    const bool isUp = mView && mView->GetNode()->IsActive();
    if (!isUp && !OpenWindow()) return viewImp->OnFailed(ResultType::Unknown);

    // Reads the block as it was handed in; the view's Show works on a copy and may change level
    // and flag there.
    dataSource->Track(m_game.Event(SpinEvent::Display),
                      {{"ad_need", ChestRules::VideoFlag(adv)}, {"level", PlayNumber(adv)}});
    mView->Show(adv, WrapOpener(viewImp), dataSource);

    if (m_game.reportsFirst) viewImp->OnShow();
    // With no play left the view has closed already, and nothing would take the banner down again.
    if (mView) AdAdapter::ShowBanner(dataSource);
    if (!m_game.reportsFirst) viewImp->OnShow();
}

void SpinGameController::SendGameEnd(Settled act, EndFailed failed) {
    const auto onReply = [this, act = std::move(act), failed = std::move(failed)](const ExcitationRewardRes& reply) {
        if (const Adv* block = reply.GetAdv()) {
            // Block and level change before act runs, so that a Refresh from it shows the next
            // play. After the third success the level is 3, and with IsMutiple set the view counts
            // play 4.
            m_model->beginData = *block;
            ++m_model->level;
            return platform::Call(act, *block);
        }
        platform::Call(failed, reply);
        ToastNetworkError();
        if (const DelegatePtr opener = mViewImp; opener && m_game.settlesFailedEnd) opener->OnSettleCompleted({});
    };
    ServerNet::EndGame(dataSource->GetGameCode(), Bind(onReply), /*showloading=*/false, /*notification=*/false);
}

void SpinGameController::Remove(eGameCode code) {
    if (!dataSource || dataSource->GetGameCode() != platform::NameOf(code)) return;
    // Close, unlike OnClose, does not send UserClose, so the opener hears DeveloperClose instead.
    if (mView) mView->Close();
    if (const DelegatePtr opener = mViewImp) opener->OnDestroy(DismissReason::DeveloperClose);
}

}  // namespace Torvane::SDK

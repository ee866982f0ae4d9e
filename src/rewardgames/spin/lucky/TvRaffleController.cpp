#include "rewardgames/spin/lucky/TvRaffleController.h"

#include <utility>

#include "core/entrance/TvEntrance.h"
#include "core/server/ServerNet.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "core/tracking/eventGameTrack.h"
#include "frame/popups/GameLoadingController.h"
#include "frame/view/Global.h"
#include "frame/view/VPath.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr float kOverlaySeconds = 10;

GameLoadingController& Overlay() {
    return Global::GetController<GameLoadingController>();
}

ServerNet::GameReply Either(TvRaffleController::BlockReply act, Action failed) {
    return [act = std::move(act), failed = std::move(failed)](const ExcitationRewardRes& reply) {
        const Adv* block = reply.GetAdv();
        block ? Call(act, *block) : Call(failed);
    };
}

}  // namespace

TvRaffleController::TvRaffleController() : LayeredController(VPath::TvRaffleView, ViewLayer::Middle) {
    SetModel<TvRaffleModel>();
}

TvRaffleController& TvRaffleController::Instance() {
    return Global::GetController<TvRaffleController>();
}

void TvRaffleController::Show(const DelegatePtr& viewImp) {
    if (!TvEntrance::Available()[TvEntrance::EntranceType::Consume]) {
        if (viewImp) viewImp->OnFailed(ResultType::ServerNo);
        return;
    }
    mViewImp = viewImp;
    AppsFlyerEventTracker::Track(eventGameTrack::Lucky_entrance_click);
    Begin(Bind([this, viewImp](const Adv& raffle, const Adv& spin) { OpenPage(raffle, spin, viewImp); }),
          Bind(&TvRaffleController::OnBeginFailed), /*showLoading=*/true);
}

void TvRaffleController::OpenPage(const Adv& raffle, const Adv& spin, const DelegatePtr& viewImp) {
    if (OpenWindow()) {
        mView->Show(raffle, spin, nullptr, viewImp);
        AppsFlyerEventTracker::Track(eventGameTrack::Lucky_gamepage_show);
        if (viewImp) viewImp->OnShow();
    } else if (viewImp) {
        viewImp->OnFailed(ResultType::Unknown);
    }
    Overlay().Hide();
}

void TvRaffleController::OnBeginFailed() {
    if (const DelegatePtr opener = std::exchange(mViewImp, nullptr)) opener->OnFailed(ResultType::NetError);
    Overlay().Hide();
}

void TvRaffleController::ShowCach(double cash) {
    if (mView) mView->UpdateCash(cash);
}

void TvRaffleController::Begin(std::function<void(const Adv&, const Adv&)> act, Action failed, bool showLoading) {
    struct Replies {
        std::optional<Adv> raffle;
        std::optional<Adv> spin;
        bool anyFailed = false;
    };
    const auto replies = std::make_shared<Replies>();
    const auto onFailed = [replies, failed = std::move(failed)] {
        replies->anyFailed = true;
        Call(failed);
    };
    const auto keepIn = [&](std::optional<Adv> Replies::*slot) {
        return [replies, slot, act, showLoading](const Adv& block) {
            (*replies).*slot = block;
            if (replies->raffle && replies->spin) Call(act, *replies->raffle, *replies->spin);
            // This success has put the overlay up again, for a page that will not come.
            if (replies->anyFailed && showLoading) Overlay().Hide();
        };
    };
    SendBegin(eGameCode::raffle, keepIn(&Replies::raffle), onFailed, showLoading);
    SendBegin(eGameCode::spin, keepIn(&Replies::spin), onFailed, showLoading);
}

void TvRaffleController::SendBegin(eGameCode gameCode, BlockReply act, Action failed, bool showLoading) {
    const auto begun = [act = std::move(act), showLoading](const Adv& block) {
        if (showLoading) Overlay().Show(kOverlaySeconds);
        Call(act, block);
    };
    ServerNet::BeginGame(NameOf(gameCode), Either(begun, std::move(failed)), showLoading);
}

void TvRaffleController::SendEnd(eGameCode gameCode, std::optional<std::string> id, BlockReply act, Action failed) {
    Exts exts;
    exts.raffleId = std::move(id);
    ServerNet::EndGame(NameOf(gameCode), exts, Either(std::move(act), std::move(failed)), /*showloading=*/true,
                       /*notification=*/true);
}

void TvRaffleController::SendGetRecord(std::function<void(const std::vector<RecordData>&)> act) {
    const auto onReply = [act = std::move(act)](const RaffleRecordRes& reply) {
        if (reply.code == 0 && reply.data) Call(act, *reply.data);
    };
    ServerNet::SendGetRaffleRecord<RaffleRecordRes>(onReply, /*showload=*/true);
}

void TvRaffleController::SendDouble(eGameCode gameCode, std::function<void(const DoubledAwardInfo&)> act,
                                    Action failed) {
    const auto onReply = [act = std::move(act), failed = std::move(failed)](const DoubledRes& reply) {
        reply.code == 0 && reply.data ? Call(act, *reply.data) : Call(failed);
    };
    ServerNet::DoubleReward(NameOf(gameCode), onReply, /*showloading=*/false);
}

}  // namespace Torvane::SDK

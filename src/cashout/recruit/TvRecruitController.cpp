#include "cashout/recruit/TvRecruitController.h"

#include "core/server/ServerNet.h"
#include "frame/events/GameEventManager.h"
#include "frame/view/VPath.h"

namespace Torvane::SDK {

using platform::Call;

TvRecruitController::TvRecruitController() : LayeredController(VPath::TvRecruitView, ViewLayer::Low) {
    SetModel<TvRecruitModel>();
    GameEventManager::AddEvent(eventType::LoginABServer, {this, &TvRecruitController::OnLoginABServer});
}

void TvRecruitController::OnLoginABServer() {
    SendGetList(Bind([this](const std::vector<RecruitData>& list) {
        if (!list.empty() && OpenWindow()) mView->SetData(list);
    }));
}

void TvRecruitController::SendGetList(std::function<void(const std::vector<RecruitData>&)> act) {
    ServerNet::SendGetRecruitInfo([act = std::move(act)](const RecruitDataRes& reply) {
        if (reply.code == MsgAckRoot::kSuccess && reply.data) Call(act, *reply.data);
    });
}

void TvRecruitController::SendRecruitResult(const std::string& game, int type, std::function<void(int)> act) {
    ServerNet::SendOpen({.game = game, .type = std::to_string(type)},
                        [act = std::move(act)](const MsgAckRoot& reply) { Call(act, reply.code); });
}

void TvRecruitController::OnIconClick(const RecruitData& data, platform::Action success,
                                      std::function<void(const std::string&)> failed) {
    const auto onOutcome = [success, failed](int outcome) {
        if (outcome == RecruitOutcome::kJoined) return Call(success);
        Call(failed, std::string());
    };
    const auto onDetail = [this, game = data.game, onOutcome, failed](const RecruitDetailRes& reply) {
        if (reply.code != MsgAckRoot::kSuccess || !reply.data) return Call(failed, reply.msg);
        if (mView) mView->OnClickItem(game, *reply.data, onOutcome);
    };
    ServerNet::SendGetRecruitDetail(data.game, Bind(onDetail));
}

}  // namespace Torvane::SDK

/*
 * Opens the invite screen and sends invitations. Show puts up the loading sign and makes two
 * requests in turn, for the invite list and then for the friend withdrawal records, whose count
 * joins the data before Present opens the window. The loading sign comes down in Present on
 * success and in Fail otherwise.
 */
#include "cashout/invite/GameInviteController.h"

#include "cashout/withdraw/WithdrawType.h"
#include "core/ads/AdAdapter.h"
#include "core/datasource/BIDataSource.h"
#include "core/facade/TvSDK.h"
#include "core/server/AccountRecords.h"
#include "core/server/ServerNet.h"
#include "frame/events/GameEventManager.h"
#include "frame/popups/GameToastController.h"
#include "frame/view/Global.h"
#include "frame/view/VPath.h"
#include "platform/runtime/Runtime.h"

namespace Torvane::SDK {
namespace {

constexpr char kShareTitle[] = "We've got a gift for you!";
constexpr char kShareContent[] =
    "Download the game you can cashout at least $1 immediately!! Keep playing to earn more!";
constexpr float kShareToastSeconds = 2;

void ShowLoading(bool shown) {
    GameEventManager::Dispatch(eventType::ShowLoading, {shown});
}

// The delegate may be null, in which case only the loading sign is dealt with.
void Fail(const DelegatePtr& viewDelegare, ResultType reason) {
    if (viewDelegare) viewDelegare->OnFailed(reason);
    ShowLoading(false);
}

}  // namespace

GameInviteController::GameInviteController() : LayeredController(VPath::GameInviteView, ViewLayer::Middle) {}

void GameInviteController::Invite(std::function<void(bool success)> then) {
    using platform::Translate;
    TvSDK::Social::Invite(
        Translate(kShareTitle), Translate(kShareContent), [then = std::move(then)](bool success, const std::string&) {
            // The toast tells of either outcome and comes before the caller's callback, which must
            // not be empty, since it is called unchecked.
            Global::GetController<GameToastController>().ShowMidTip(
                success ? Translate("Invite success!") : Translate("Invite fail!"), kShareToastSeconds);
            then(success);
        });
}

void GameInviteController::Show(const DelegatePtr& viewDelegare) {
    ShowLoading(true);
    ServerNet::FetchInviteList(Bind([this, viewDelegare](bool fetched, const std::optional<InvitationData>& state) {
        if (!fetched || !state) return Fail(viewDelegare, ResultType::NetError);

        CheckQiafanHistory(Bind([this, viewDelegare, state](bool checked, int count) {
            if (!checked) return Fail(viewDelegare, ResultType::NetError);
            // What the lambda captured cannot be changed inside it, so the count goes into a copy.
            InvitationData data = *state;
            data.hasQiafan = count;
            Present(std::move(data), viewDelegare);
        }));
    }));
}

void GameInviteController::CheckQiafanHistory(std::function<void(bool, int)> act) {
    const auto onReply = [act = std::move(act)](const WithdrawRecordResponse& reply) {
        // A success code without data counts as a failure, so the list is read only when it is
        // there; the count passed on failure is 0.
        const bool success = reply.code == MsgAckRoot::kSuccess && reply.data;
        platform::Call(act, success, success ? static_cast<int>(reply.data->list.size()) : 0);
    };
    ServerNet::WithdrawRecord({.zichanleixing = WithdrawType::CASH, .tixianleixing = WithdrawWay::Friend}, onReply,
                              false);
}

void GameInviteController::Present(InvitationData data, const DelegatePtr& viewDelegare) {
    if (!OpenWindow()) return Fail(viewDelegare, ResultType::Unknown);
    // The view is used only once OpenWindow has succeeded, and the delegate hears OnShow after the
    // layout is done and the banner has been asked for.
    mView->Layout(std::move(data), viewDelegare);
    AdAdapter::ShowBanner(std::make_shared<BIDataSource>("", "", "", "", "invite_banner"));
    if (viewDelegare) {
        viewDelegare->RegistDestroyBack(&TvBannerWrapper::RemoveBanner);
        viewDelegare->OnShow();
    }
    ShowLoading(false);
}

void GameInviteController::RegistCompleteBack(platform::Handler<> act) {
    completeBack.Add(std::move(act));
}

void GameInviteController::DoCompleteBack() const {
    completeBack();
}

}  // namespace Torvane::SDK

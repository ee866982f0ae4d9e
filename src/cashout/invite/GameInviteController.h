#pragma once

#include <functional>

#include "cashout/invite/GameInviteView.h"
#include "frame/view/BaseController.h"

namespace Torvane::SDK {

class GameInviteController final : public LayeredController<GameInviteView> {
public:
    GameInviteController();

    /// Opens once the server has told the friends' progress and the rewards already taken.
    void Show(const DelegatePtr& viewDelegare);
    /// `count` is the number of invitation withdrawals on record, whatever became of them.
    static void CheckQiafanHistory(std::function<void(bool success, int count)> act);

    /// Shares the invitation, tells the player how it went, then `then` learns it.
    static void Invite(std::function<void(bool success)> then);

    /// `act` runs after each successful share, for the rest of the run.
    void RegistCompleteBack(platform::Handler<> act);
    void DoCompleteBack() const;

private:
    void Present(InvitationData data, const DelegatePtr& viewDelegare);

    platform::Signal<> completeBack;
};

}  // namespace Torvane::SDK

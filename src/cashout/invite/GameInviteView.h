#pragma once

#include <cstdint>

#include "core/server/SocialRecords.h"
#include "frame/delegate/ViewDelegare.h"
#include "frame/view/BaseView.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace Torvane::SDK {

/// The invited friends, and the way to the reward for them.
class GameInviteView final : public View::BaseView {
public:
    void Layout(InvitationData state, DelegatePtr delegate);

protected:
    void Awake() override;

private:
    class QiafanDelegateImp;

    void ShowFriends();
    void ShowProgress();
    /// The friends who have completed, beyond those already paid for.
    std::int64_t UnpaidFriends() const;
    bool CanWithdraw() const { return UnpaidFriends() >= data.targets; }

    void OnWithdraw();
    void OnClose();

    platform::Node* tipsObj = nullptr;
    platform::Text* targetText = nullptr;
    platform::Text* rewardText = nullptr;
    platform::Node* progressBar = nullptr;
    platform::Text* m_countText = nullptr;
    platform::Button* qiafanBtn = nullptr;
    platform::Button* inviteBtn = nullptr;
    platform::Node* userItemObj = nullptr;
    platform::Node* parent = nullptr;
    /// The labels' texts as the template has them.
    std::string m_targetFormat;
    std::string m_rewardFormat;

    InvitationData data;
    DelegatePtr viewDelegare;
};

}  // namespace Torvane::SDK

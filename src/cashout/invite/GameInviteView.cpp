/*
 * Shows how far the invited friends have come and lets the player share an invitation or ask for
 * the reward. Awake finds the widgets and keeps the label templates that Layout needs, so it must
 * run first. Layout then takes a fresh state and draws the friends' rows and the progress from it.
 * The bar, the count and the withdraw button all depend on UnpaidFriends, and a successful
 * withdrawal changes that figure through QiafanDelegateImp. A successful share ends in the
 * controller's DoCompleteBack.
 */
#include "cashout/invite/GameInviteView.h"

#include <algorithm>

#include "cashout/invite/GameInviteController.h"
#include "cashout/invite/InviteUserItem.h"
#include "cashout/withdraw/TvWithdrawController.h"
#include "cashout/withdraw/WithdrawTexts.h"
#include "cashout/withdraw/WithdrawType.h"
#include "core/ads/AdAdapter.h"
#include "core/login/LoginUserInfo.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/view/Global.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Format.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr Vec2 kFullBar{322, 34};
constexpr float kBarSeconds = 0.5f;

void OnShared(bool success) {
    AppsFlyerEventTracker::Track(success ? "FriendsInvited_Share_Sucess" : "FriendsInvited_Share_Fail");
    if (success) Global::GetController<GameInviteController>().DoCompleteBack();
}

void Share() {
    AppsFlyerEventTracker::Track("FriendsInvited_Share");
    GameInviteController::Invite(OnShared);
}

// Adds to what done already holds, so it must run once for each fresh state, as it does through
// Layout. A game counts once level reaches levels: with games at 3/3 and 4/5, a done of 0 becomes
// 1.
void CountFinishedGames(InvitationItem& invited) {
    const auto isFinished = [](const InvitationTask& game) { return game.level >= game.levels; };
    invited.done = TruncateToInt(invited.done + static_cast<double>(std::ranges::count_if(invited.games, isFinished)));
}

}  // namespace

class GameInviteView::QiafanDelegateImp final : public RequestDelegate {
public:
    explicit QiafanDelegateImp(GameInviteView* view) : m_view(view) {}

    void OnBegin() override { AppsFlyerEventTracker::Track("FriendsInvited_Withdraw_Request"); }
    void OnFailed(const std::string&) override { AppsFlyerEventTracker::Track("FriendsInvited_Withdraw_Fail"); }

    void OnSuccess() override {
        AppsFlyerEventTracker::Track("FriendsInvited_Withdraw_Sucess");
        // The withdrawal can outlast this view, and then there is no count to raise and no bar to
        // redraw.
        if (!m_view) return;
        // Each withdrawal uses up one target's worth of friends: with 5 completed and a target of
        // 3, the unpaid count drops from 5 to 2 and the button turns grey.
        ++m_view->data.hasQiafan;
        m_view->ShowProgress();
    }

private:
    Ref<GameInviteView> m_view;
};

void GameInviteView::Awake() {
    const Node* background = Find("Root/background");
    tipsObj = background->Find("inviteText");
    targetText = background->Find<Text>("topSction/targetNumText");
    rewardText = background->Find<Text>("topSction/rewardNumText");
    progressBar = background->Find("withdrawSction/sliderBg/Image");
    m_countText = background->Find<Text>("withdrawSction/countText");
    qiafanBtn = background->Find<Button>("withdrawSction/withdrawBtn");
    parent = background->Find("Scroll View/Viewport/Content");
    userItemObj = parent->Find("userItem");
    inviteBtn = Find<Button>("Root/inviteBtn");
    // Read before Layout overwrites these texts, since a formatted label has lost its placeholders
    // for the next call.
    m_targetFormat = targetText->GetText();
    m_rewardFormat = rewardText->GetText();

    qiafanBtn->onClick.Add(this, &GameInviteView::OnWithdraw);
    inviteBtn->onClick.Add(&Share);
    Find<Button>("Root/closeBtn")->onClick.Add(this, &GameInviteView::OnClose);
}

void GameInviteView::Layout(InvitationData state, DelegatePtr delegate) {
    AppsFlyerEventTracker::Track("FriendsInvited_EntranceButtonClick");
    viewDelegare = std::move(delegate);
    data = std::move(state);

    targetText->SetText(Format(m_targetFormat, data.targets));
    targetText->GetNode()->SetActive(true);
    const WithdrawTiers tiers = LoginUserInfo::smallRepeatWithdrawDatas();
    const WithdrawLimitInfo* reward = FirstTier(tiers);
    rewardText->SetText(reward ? Format(m_rewardFormat, WithdrawTexts::Finite(reward->total), reward->symbol)
                               : Format(m_rewardFormat, 1, "$"));
    rewardText->GetNode()->SetActive(true);

    ShowFriends();
    ShowProgress();
}

void GameInviteView::ShowFriends() {
    for (Node* row : parent->Children()) {
        if (row != userItemObj) row->Destroy();
    }
    tipsObj->SetActive(data.invited.empty());
    std::ranges::for_each(data.invited, CountFinishedGames);
    // The sort is ascending, so friends with the lowest done come first, and equal ones keep their
    // order.
    std::ranges::stable_sort(data.invited, {}, &InvitationItem::done);

    int position = 0;
    for (const InvitationItem& invited : data.invited) {
        Node* row = userItemObj->Copy(parent);
        row->SetActive(true);
        // The type alternates 0, 1, 0, so the first row is red and the second blue.
        row->Get<InviteUserItem>()->Init(position++ % 2, invited);
    }
}

void GameInviteView::ShowProgress() {
    // With no target the reward is always due. The track cuts off a bar that has fallen below nothing.
    const float share = data.targets > 0 ? static_cast<float>(UnpaidFriends()) / static_cast<float>(data.targets) : 1;
    // A tween still running from an earlier call would compete with the new one for the bar's
    // width.
    KillTweens(progressBar);
    ResizeTo(progressBar, {std::min(1.f, share) * kFullBar.x, kFullBar.y}, kBarSeconds);

    m_countText->SetText(Format(Translate("Invite.Count"), std::max<std::int64_t>(0, UnpaidFriends()), data.targets));
    // Grey is only a look here: OnWithdraw checks CanWithdraw itself and ignores a click that
    // comes too early.
    const char* tone = CanWithdraw() ? "Kit/ButtonGold" : "Kit/ButtonGrey";
    qiafanBtn->GetNode()->Get<Image>()->SetSprite(TheResources().LoadSprite(tone));
}

// Goes below zero when more was paid for than completed: 4 completed, a target of 3 and 2
// withdrawals give -2. The cast makes the product 64 bits wide.
std::int64_t GameInviteView::UnpaidFriends() const {
    return data.completed - static_cast<std::int64_t>(data.targets) * data.hasQiafan;
}

void GameInviteView::OnWithdraw() {
    if (!CanWithdraw()) return;
    TvBannerWrapper::RemoveBanner();
    TvWithdrawController::Show(WithdrawWay::Friend, 0, std::make_shared<QiafanDelegateImp>(this));
    AppsFlyerEventTracker::Track("FriendsInvited_Withdraw_ButtonClick");
}

void GameInviteView::OnClose() {
    Close();
    // The controller has left the banner to the delegate's closing callbacks.
    if (viewDelegare) {
        viewDelegare->OnDestroy(DismissReason::UserClose);
    } else {
        TvBannerWrapper::RemoveBanner();
    }
}

}  // namespace Torvane::SDK

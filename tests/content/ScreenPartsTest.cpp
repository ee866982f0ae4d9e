#include "cashout/invite/GameInviteView.h"
#include "cashout/pieces/TvFragmentBubbleView.h"
#include "cashout/pieces/TvFragmentController.h"
#include "cashout/recruit/TvRecruitDetailView.h"
#include "cashout/recruit/TvRecruitView.h"
#include "cashout/tasks/gift/MDGMainTaskView.h"
#include "cashout/tasks/gift/MDGPrizeWheelView.h"
#include "cashout/tasks/gift/MDGSecondController.h"
#include "cashout/tasks/gift/MDGStartTaskController.h"
#include "cashout/tasks/gift/MDGWithdrawTipsView.h"
#include "cashout/tasks/novice/NWDMainTaskView.h"
#include "cashout/tasks/novice/NWDStartController.h"
#include "cashout/tasks/novice/NWDTipsController.h"
#include "cashout/withdraw/TvWithdrawRequestController.h"
#include "cashout/withdraw/TvWithdrawView.h"
#include "frame/popups/GameLoadingUI.h"
#include "frame/popups/GameToastView.h"
#include "frame/popups/RuleView.h"
#include "frame/view/Global.h"
#include "frame/view/VPath.h"
#include "game/gun/GunSettleView.h"
#include "game/screens/LevelView.h"
#include "game/screens/SettingView.h"
#include "game/screens/TLPreview.h"
#include "game/settle/SettleView.h"
#include "game/start/ContinueView.h"
#include "rewardgames/chest/box/BoxGameView.h"
#include "rewardgames/chest/card/CardGameView.h"
#include "rewardgames/chest/entrances/BubbleGameView.h"
#include "rewardgames/chest/entrances/FloatGameView.h"
#include "rewardgames/chest/offline/OfflineGameView.h"
#include "rewardgames/chest/pick/PickOneGameView.h"
#include "rewardgames/chest/settle/BoxSettleView.h"
#include "rewardgames/spin/achievement/GameAchievementsView.h"
#include "rewardgames/spin/lucky/TvRaffleView.h"
#include "rewardgames/spin/rating/CommentView.h"
#include "rewardgames/spin/scratch/ScratchGameView.h"
#include "rewardgames/spin/signin/GameSignInView.h"
#include "rewardgames/spin/slot/GameSlotView.h"
#include "rewardgames/spin/wheel/GameWheelView.h"
#include "support/GameTest.h"

using namespace Torvane::SDK;

namespace {

class ScreenPartsTest : public GameTest {
protected:
    /// A view looks for its parts as it wakes, and one that is missing is an error.
    template <class T>
    void Wake(const std::string& path) {
        SCOPED_TRACE(path);
        T* view = Assets::LoadView<T>(path, Global::UIRoot());
        ASSERT_TRUE(view);
        view->GetNode()->SetActive(true);
        view->GetNode()->Destroy();
        Step();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }

    template <class... Views>
    void WakeRewardViews() {
        (Wake<Views>("RewardViews/" + platform::ShortName<Views>()), ...);
    }
};

TEST_F(ScreenPartsTest, EveryViewFindsItsPartsInItsTemplate) {
    LaunchToBoard();

    WakeRewardViews<Lumo::ContinueView, Lumo::LevelView, Lumo::SettingView, Lumo::TLPreview>();
    WakeRewardViews<SDKWrapper::GunSettleView, SDKWrapper::SettleView>();

    Wake<GameLoadingUI>(VPath::GameLoadingPath);
    Wake<GameToastView>(VPath::GameToastView);
    Wake<RuleView>(VPath::RuleView);

    Wake<BoxGameView>(VPath::BoxGamePath);
    Wake<BoxSettleView>(VPath::BoxSettlePath);
    Wake<BubbleGameView>(VPath::BubbleGamePath);
    Wake<CardGameView>(VPath::CardGameView);
    Wake<FloatGameView>(VPath::FloatGamePath);
    Wake<OfflineGameView>(VPath::OfflineGameView);
    Wake<PickOneGameView>(VPath::PickOneGameView);

    Wake<CommentView>(VPath::CommentPath);
    Wake<GameAchievementsView>(VPath::GameAchievementsView);
    Wake<GameSignInView>(VPath::GameSignInPath);
    Wake<GameSlotView>(VPath::GameSlotPath);
    Wake<GameWheelView>(VPath::GameWheelPath);
    Wake<ScratchGameView>(VPath::ScratchGamePath);
    Wake<TvRaffleView>(VPath::TvRaffleView);

    Wake<GameInviteView>(VPath::GameInviteView);
    Wake<MDGMainTaskView>(VPath::MDGMainTaskView);
    Wake<MDGPrizeWheelView>(VPath::MDGPrizeWheelView);
    Wake<MDGSecondView>(VPath::MDGSecondView);
    Wake<MDGStartTaskView>(VPath::MDGStartTaskView);
    Wake<MDGWithdrawTipsView>(VPath::MDGWithdrawTipsView);
    Wake<NWDMainTaskView>(VPath::NWDMainTaskView);
    Wake<NWDStartView>(VPath::NWDStartView);
    Wake<NWDTipsView>(VPath::NWDTipsView);
    Wake<TvFragmentBubbleView>(VPath::TvFragmentBubbleView);
    Wake<TvFragmentView>(VPath::TvFragmentView);
    Wake<TvRecruitDetailView>(VPath::TvRecruitDetailView);
    Wake<TvRecruitView>(VPath::TvRecruitView);
    Wake<TvWithdrawRequestView>("TvViews/TvWithdrawRequestView");
    Wake<TvWithdrawView>("TvViews/TvWithdrawView");
}

}  // namespace

#include "app/Components.h"

#include "cashout/balance/TvBalanceView.h"
#include "cashout/invite/InviteUserItem.h"
#include "cashout/pieces/DBActivity.h"
#include "cashout/pieces/TvFragmentBubbleView.h"
#include "cashout/pieces/WinBigPrizesView.h"
#include "cashout/recruit/TvRecruitItem.h"
#include "cashout/recruit/TvRecruitView.h"
#include "cashout/tasks/gift/TvMDGView.h"
#include "cashout/tasks/novice/TvNWDView.h"
#include "cashout/withdraw/BalancePanel.h"
#include "cashout/withdraw/CoinPanel.h"
#include "cashout/withdraw/ConditionPanel.h"
#include "cashout/withdraw/HistoryItem.h"
#include "cashout/withdraw/HistoryPanel.h"
#include "cashout/withdraw/MoneyPanel.h"
#include "cashout/withdraw/PaymentTypeItem.h"
#include "cashout/withdraw/WithdrawInnerView.h"
#include "cashout/withdraw/WithdrawItem.h"
#include "cashout/withdraw/WithdrawRequestView.h"
#include "core/root/FlightPath.h"
#include "core/root/TorvaneSDK.h"
#include "frame/animation/Rotate.h"
#include "frame/animation/SceneChangeTools.h"
#include "frame/assets/WebImageManager.h"
#include "frame/audio/SoundManager.h"
#include "frame/currency/CurrencyUtil.h"
#include "frame/currency/TvCurrencyIconConfig.h"
#include "frame/interaction/ButtonScale.h"
#include "frame/timers/LeaveTimeTool.h"
#include "frame/timers/TimerTools.h"
#include "frame/view/UIScrollView.h"
#include "game/board/Board.h"
#include "game/board/DotCtrl.h"
#include "game/board/GameMgr.h"
#include "game/board/Hint.h"
#include "game/board/Link.h"
#include "game/board/NoviceHand.h"
#include "game/bubbles/BubbleCtrl.h"
#include "game/bubbles/BubbleMgr.h"
#include "game/bubbles/FreeBubbleCtrl.h"
#include "game/bubbles/FreeBubbleMgr.h"
#include "game/collect/RewardCollectMgr.h"
#include "game/collect/RewardConllectItem.h"
#include "game/gun/GunSettleView.h"
#include "game/gun/StoryBoard.h"
#include "game/screens/GameView.h"
#include "game/screens/LevelItem.h"
#include "game/screens/LevelView.h"
#include "game/screens/Motions.h"
#include "game/screens/NiceLink.h"
#include "game/screens/PassView.h"
#include "game/screens/SettingView.h"
#include "game/screens/TLGameView.h"
#include "game/screens/TLMgr.h"
#include "game/screens/TLPreview.h"
#include "game/screens/ToastView.h"
#include "game/screens/ToggleButton.h"
#include "game/settle/CountdownSettleHandler.h"
#include "game/settle/DiceCtrl.h"
#include "game/settle/DiceSettleHandler.h"
#include "game/settle/DoubleSettleHandler.h"
#include "game/settle/SettleView.h"
#include "game/settle/TvButton.h"
#include "game/settle/UGUIAnimation.h"
#include "game/sound/SoundManager.h"
#include "game/start/AppMgr.h"
#include "game/start/ContinueView.h"
#include "game/start/LoadingView.h"
#include "game/viewkit/RewardCanvas.h"
#include "game/viewkit/UListView.h"
#include "game/viewkit/ViewTransition.h"
#include "platform/resources/Templates.h"
#include "rewardgames/spin/scratch/TvScratchView.h"
#include "rewardgames/spin/signin/TvSignInView.h"
#include "rewardgames/spin/slot/TvSlotView.h"
#include "rewardgames/spin/wheel/TvWheelView.h"

namespace app {

using namespace SDKWrapper;
using namespace Torvane::SDK;

namespace {

template <class... Components>
void Register(platform::Templates& templates) {
    (templates.Register<Components>(), ...);
}

}  // namespace

void RegisterComponents(platform::Templates& templates) {
    // The frame.
    Register<CurrencyUtil, TvCurrencyIconConfig>(templates);
    Register<EnterMove, EnterRotate, EnterScale, Rotate, SceneChangeTools, TvViewEnterScale>(templates);
    Register<ButtonScale, LeaveTimeTool, SoundManager, TimerTools, UIScrollView, WebImageManager>(templates);

    // The core.
    Register<FlightPath, TorvaneSDK>(templates);

    // The reward layer.
    Register<BubbleCtrl, BubbleMgr, FreeBubbleCtrl, FreeBubbleMgr, RewardCollectMgr, RewardConllectItem>(templates);
    Register<CountdownSettleHandler, DiceSettleHandler, DoubleSettleHandler, NormalSettleHandler>(templates);
    Register<DiceCtrl, SettleView, TvButton, UGUIAnimation>(templates);
    // The reward games.
    Register<TvScratchView, TvSignInView, TvSlotView, TvWheelView>(templates);
    // Cashing out, and the invitation.
    Register<BalancePanel, CoinPanel, ConditionItem, ConditionPanel, HistoryItem, HistoryPanel, MoneyPanel>(templates);
    Register<PaymentTypeItem, WithdrawInnerView, WithdrawItem, WithdrawRequestView>(templates);
    Register<InviteTaskItem, InviteUserItem>(templates);
    Register<TvRecruitItem, TvRecruitView>(templates);
    Register<TvMDGView, TvNWDView>(templates);
    // The puzzle pieces.
    Register<DBActivity, IconView, WinBigPrizesView, AccountItemView, DetailView, GetPrizeItemView>(templates);
    Register<BubbleItem, BubbleItemView, LuckySpinItem, LuckySpinItemView, MyPrizeItem, MyPrizeItemView>(templates);
    Register<StayView, TvFragmentBubbleView, TvBubbleItem, BubbleAccountItemView>(templates);
    // The game's screens.
    Register<SDKWrapper::RewardCanvas, SDKWrapper::UListView, SDKWrapper::ViewTransition>(templates);
    Register<Lumo::AppMgr, Lumo::LoadingView, Lumo::ContinueView, Lumo::SettingView, Lumo::ToggleButton>(templates);
    Register<Lumo::GameView, Lumo::NiceLink, Lumo::PassView, SDKWrapper::ToastView, TvBalanceView>(templates);
    Register<Lumo::TLGameView, Lumo::TLMgr, Lumo::TLPreview, Lumo::LevelView, Lumo::LevelItem>(templates);
    Register<Lumo::RotateTools, Lumo::FloatTransition>(templates);
    Register<SDKWrapper::GunMgr, SDKWrapper::GunSettleView, SDKWrapper::StoryBoard>(templates);

    // The puzzle.
    Register<Lumo::Board, Lumo::DotCtrl, Lumo::GameMgr, Lumo::Hint, Lumo::Link, Lumo::NoviceHand>(templates);
    templates.Register<Lumo::SoundManager>("Lumo.SoundManager");
}

}  // namespace app

/*
 * Makes the component classes of the frame, core, puzzle, reward and cash-out folders known to the
 * template store by type. RegisterComponents is the one way in: it passes the same Templates
 * object through five group functions, and each of them expands lists of types into one Register
 * call per class. App's constructor calls it once the settings are loaded and before it prepares
 * or instantiates a template. The groups also keep namespaces apart, since two classes share the
 * name SoundManager.
 */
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
#include "frame/view/Backdrop.h"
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

using namespace Torvane::SDK;

namespace {

// Folds over the comma operator, so the classes are registered one by one from left to right:
// Register<Board, Link>(templates) becomes templates.Register<Board>() and then
// templates.Register<Link>(). No name is passed, which leaves the registered name to Templates; a
// class that needs a particular name has to call templates.Register itself.
template <class... Components>
void Register(platform::Templates& templates) {
    (templates.Register<Components>(), ...);
}

// The bare names here resolve through the using directive for Torvane::SDK at the top of the
// namespace.
void RegisterFrameAndCore(platform::Templates& templates) {
    // The four classes whose names hold Enter have no header named after them; they come in with
    // the headers included above. Removing an include because its name is not used in this file
    // can therefore break a list.
    Register<EnterMove, EnterRotate, EnterScale, Rotate, SceneChangeTools, TvViewEnterScale>(templates);
    // SoundManager is the frame's class here. The line must stay out of a function that also opens
    // Lumo, where the bare name would be ambiguous.
    Register<ButtonScale, LeaveTimeTool, SoundManager, TimerTools, UIScrollView, WebImageManager>(templates);
    Register<CurrencyUtil, TvCurrencyIconConfig, FlightPath, TorvaneSDK, Backdrop>(templates);
}

// The using directive is local to this function, so Lumo's names do not leak into the other
// groups. Lumo and Torvane::SDK both have a SoundManager, which is why the one below is written
// out in full and registered under a name of its own.
void RegisterPuzzle(platform::Templates& templates) {
    using namespace Lumo;
    Register<AppMgr, LoadingView, ContinueView>(templates);
    Register<Board, DotCtrl, GameMgr, Hint, Link, NoviceHand>(templates);
    // RotateTools and FloatTransition also arrive through headers with other names.
    Register<GameView, NiceLink, PassView, SettingView, ToggleButton, RotateTools, FloatTransition>(templates);
    Register<LevelItem, LevelView, TLGameView, TLMgr, TLPreview>(templates);
    // The frame's class has the short name.
    templates.Register<Lumo::SoundManager>("Lumo.SoundManager");
}

// SDKWrapper is opened for this function alone, in the same way as Lumo above.
void RegisterRewardLayer(platform::Templates& templates) {
    using namespace SDKWrapper;
    Register<RewardCanvas, ToastView, UListView, ViewTransition>(templates);
    Register<BubbleCtrl, BubbleMgr, FreeBubbleCtrl, FreeBubbleMgr, RewardCollectMgr, RewardConllectItem>(templates);
    // NormalSettleHandler, and GunMgr two lines down, have no include of their own name and depend
    // on the headers of their neighbours.
    Register<CountdownSettleHandler, DiceSettleHandler, DoubleSettleHandler, NormalSettleHandler>(templates);
    Register<DiceCtrl, SettleView, TvButton, UGUIAnimation>(templates);
    Register<GunMgr, GunSettleView, StoryBoard>(templates);
}

// Only the views under rewardgames/spin are listed. No header from rewardgames/chest is included,
// so a component added there needs both an include and an entry here before a template can name
// it.
void RegisterRewardGames(platform::Templates& templates) {
    Register<TvScratchView, TvSignInView, TvSlotView, TvWheelView>(templates);
}

// A class listed here may be a row or a part of a larger view: what decides is whether a template
// names it, not whether it is a screen.
void RegisterCashOut(platform::Templates& templates) {
    Register<BalancePanel, CoinPanel, ConditionItem, ConditionPanel, HistoryItem, HistoryPanel, MoneyPanel>(templates);
    Register<PaymentTypeItem, TvBalanceView, WithdrawInnerView, WithdrawItem, WithdrawRequestView>(templates);
    Register<InviteTaskItem, InviteUserItem, TvRecruitItem, TvRecruitView, TvMDGView, TvNWDView>(templates);
    // The puzzle pieces.
    Register<DBActivity, IconView, WinBigPrizesView, AccountItemView, DetailView, GetPrizeItemView>(templates);
    // The item and its view are separate classes, and each needs an entry of its own; registering
    // one does not register the other.
    Register<BubbleItem, BubbleItemView, LuckySpinItem, LuckySpinItemView, MyPrizeItem, MyPrizeItemView>(templates);
    Register<StayView, TvFragmentBubbleView, TvBubbleItem, BubbleAccountItemView>(templates);
}

}  // namespace

// The groups add to one store and read nothing back from it, so none of them relies on an earlier
// one. What counts is that this returns before the first template is instantiated.
void RegisterComponents(platform::Templates& templates) {
    RegisterFrameAndCore(templates);
    RegisterPuzzle(templates);
    RegisterRewardLayer(templates);
    RegisterRewardGames(templates);
    RegisterCashOut(templates);
}

}  // namespace app

/*
 * Names the path of each view and widget template once, so that code which opens one passes a
 * constant instead of repeating the string.
 */
#pragma once

/// The resource paths of the SDK's view templates.
namespace Torvane::SDK::VPath {

// The four games share the BoxGame folder, while the settlement view below has its own.
inline constexpr char FloatGamePath[] = "BoxGame/Prefab/FloatGameView";
inline constexpr char BubbleGamePath[] = "BoxGame/Prefab/BubbleGameView";
inline constexpr char PopGamePath[] = "BoxGame/Prefab/PopGameView";
inline constexpr char BoxGamePath[] = "BoxGame/Prefab/BoxGameView";
inline constexpr char BoxSettlePath[] = "BoxSettle/Prefab/BoxSettleView";
// Folder and template differ here: the template is CommentView, the name that SDKAdapter.cpp lists
// among its unobtrusive views.
inline constexpr char CommentPath[] = "GameCommentView/Prefab/CommentView";
inline constexpr char SmallAmountPath[] = "WithDraw/Prefab/SmallAmountView";
// A widget's template, although the constant's name ends like those of the views around it.
inline constexpr char SmallAmountRecordPath[] = "WithDraw/Prefab/SmallAmountRecordWidget";
inline constexpr char SmallApplyWidget[] = "WithDraw/Prefab/WithdrawApplyWidget";
inline constexpr char GameSignInPath[] = "GameSignInView/Prefab/GameSignInView";
inline constexpr char ScratchGamePath[] = "ScratchGameView/Prefab/ScratchGameView";
inline constexpr char GameSlotPath[] = "Slot/Prefab/GameSlotView";
inline constexpr char GameWheelPath[] = "Wheel/Prefab/GameWheelView";
// The template ends in UI, not View, and SDKAdapter.cpp knows the view as GameLoadingUI too.
inline constexpr char GameLoadingPath[] = "GameLoadingView/Prefab/GameLoadingUI";
// From here on each constant is named exactly like its template. Such a name may also be that of a
// view class, so keep VPath:: in front where both are in reach.
inline constexpr char GameAchievementsView[] = "GameAchievementsView/Prefab/GameAchievementsView";
inline constexpr char GameToastView[] = "GameToastView/Prefab/GameToastView";
inline constexpr char GameInviteView[] = "GameInviteView/Prefab/GameInviteView";
// Five templates share this folder; moving it means changing all five paths.
inline constexpr char MDGWithdrawTipsView[] = "GameMultiDayGiftView/Prefab/MDGWithdrawTipsView";
inline constexpr char MDGStartTaskView[] = "GameMultiDayGiftView/Prefab/MDGStartTaskView";
inline constexpr char MDGSecondView[] = "GameMultiDayGiftView/Prefab/MDGSecondView";
inline constexpr char MDGPrizeWheelView[] = "GameMultiDayGiftView/Prefab/MDGPrizeWheelView";
inline constexpr char MDGMainTaskView[] = "GameMultiDayGiftView/Prefab/MDGMainTaskView";
inline constexpr char NWDMainTaskView[] = "TvNWDView/Prefab/NWDMainTaskView";
inline constexpr char NWDStartView[] = "TvNWDView/Prefab/NWDStartView";
inline constexpr char NWDTipsView[] = "TvNWDView/Prefab/NWDTipsView";
inline constexpr char CardGameView[] = "CardGameView/Prefab/CardGameView";
inline constexpr char PickOneGameView[] = "PickOneGameView/Prefab/PickOneGameView";
inline constexpr char OfflineGameView[] = "OfflineGameView/Prefab/OfflineGameView";
inline constexpr char TvRaffleView[] = "TvRaffleView/Prefab/TvRaffleView";
inline constexpr char TvRecruitView[] = "TvRecruitView/Prefab/TvRecruitView";
inline constexpr char TvRecruitDetailView[] = "TvRecruitView/Prefab/TvRecruitDetailView";
inline constexpr char RuleView[] = "Common/Prefab/RuleView";
// These two lie directly in their folder, without the Prefab level that the other paths have.
inline constexpr char TvFragmentView[] = "TvViews/TvFragmentView";
inline constexpr char TvFragmentBubbleView[] = "TvViews/TvFragmentBubbleView";

}  // namespace Torvane::SDK::VPath

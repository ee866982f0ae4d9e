/*
 * Implements the one step of TorvaneSDK that needs to know the controllers of every feature listed
 * here, from the reward games to the cash-out. It registers them by type with Global, one after
 * the other, and then hands the float game the points of its flight path. The list is flat on
 * purpose of its order: position alone ranks the controllers, and nothing else in this function
 * sorts them.
 */
#include "cashout/invite/GameInviteController.h"
#include "cashout/pieces/TvFragmentBubbleController.h"
#include "cashout/pieces/TvFragmentController.h"
#include "cashout/recruit/TvRecruitController.h"
#include "cashout/recruit/TvRecruitDetailController.h"
#include "cashout/tasks/gift/MDGController.h"
#include "cashout/tasks/novice/NWDController.h"
#include "cashout/withdraw/TvWithdrawController.h"
#include "cashout/withdraw/TvWithdrawRequestController.h"
#include "core/root/FlightPath.h"
#include "core/root/TorvaneSDK.h"
#include "frame/popups/GameLoadingController.h"
#include "frame/popups/GameToastController.h"
#include "frame/popups/RuleController.h"
#include "frame/view/Global.h"
#include "rewardgames/chest/box/BoxGameController.h"
#include "rewardgames/chest/card/CardGameController.h"
#include "rewardgames/chest/entrances/BubbleGameController.h"
#include "rewardgames/chest/entrances/FloatGameController.h"
#include "rewardgames/chest/entrances/PassGameController.h"
#include "rewardgames/chest/entrances/PopGameController.h"
#include "rewardgames/chest/multiple/MultipleGameController.h"
#include "rewardgames/chest/offline/OfflineGameController.h"
#include "rewardgames/chest/pick/PickOneGameController.h"
#include "rewardgames/chest/settle/BoxSettleController.h"
#include "rewardgames/spin/achievement/GameAchievementsController.h"
#include "rewardgames/spin/lucky/TvRaffleController.h"
#include "rewardgames/spin/rating/CommentController.h"
#include "rewardgames/spin/scratch/ScratchGameController.h"
#include "rewardgames/spin/signin/GameSignInController.h"
#include "rewardgames/spin/slot/GameSlotController.h"
#include "rewardgames/spin/wheel/GameWheelController.h"

namespace Torvane::SDK {

// The order matters: it is the one in which the controllers hear of the sign-in and send their first requests.
void TorvaneSDK::InitController() {
    // The first in the list hears of the sign-in first, and MDGController hears of it last. A new
    // controller put in the middle delays the first requests of those below it, so a move here
    // changes the order of traffic and not only the layout.
    Global::RegistController<MultipleGameController>();
    Global::RegistController<FloatGameController>();
    Global::RegistController<BoxSettleController>();
    Global::RegistController<PopGameController>();
    Global::RegistController<PassGameController>();
    Global::RegistController<BubbleGameController>();
    Global::RegistController<ScratchGameController>();
    Global::RegistController<BoxGameController>();
    Global::RegistController<GameSlotController>();
    Global::RegistController<CommentController>();
    Global::RegistController<GameSignInController>();
    Global::RegistController<GameWheelController>();
    Global::RegistController<GameLoadingController>();
    Global::RegistController<GameAchievementsController>();
    Global::RegistController<GameToastController>();
    Global::RegistController<PickOneGameController>();
    Global::RegistController<CardGameController>();
    Global::RegistController<OfflineGameController>();
    Global::RegistController<GameInviteController>();
    // From here on some controllers come in related pairs, the general one ahead of the narrower
    // one: withdrawal before its request, fragments before their bubble, recruiting before its
    // detail. Keep each pair in this order when moving them.
    Global::RegistController<TvWithdrawController>();
    Global::RegistController<TvWithdrawRequestController>();
    Global::RegistController<TvFragmentController>();
    Global::RegistController<TvFragmentBubbleController>();
    Global::RegistController<TvRaffleController>();
    Global::RegistController<TvRecruitController>();
    Global::RegistController<TvRecruitDetailController>();
    Global::RegistController<RuleController>();
    Global::RegistController<NWDController>();
    Global::RegistController<MDGController>();

    // The node that holds this component must also hold a FlightPath, since the result of Get is
    // used without a test. The points go into the shared FloatGameModel, not into a controller.
    FloatGameModel::Inst().movePath = GetNode()->Get<FlightPath>()->Points();
}

}  // namespace Torvane::SDK

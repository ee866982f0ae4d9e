/*
 * Checks two things about the controllers behind the reward screens: that each one listed can be
 * looked up once the app has launched, and that the sign-in event makes them send their requests
 * in a fixed sequence. The lookup test stops after Launch. The order test goes on to Init,
 * dispatches the event itself and reads the outcome from what the fixture's web client recorded as
 * sent.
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
#include "sandbox/server/Cipher.h"
#include "support/SdkTest.h"

namespace {

using namespace platform;
using namespace Torvane::SDK;

using ControllersTest = SdkTest;

// The fold over the comma operator makes one lookup for each type, from left to right, and drops
// the results. A lookup that throws ends the rest, so a run names just the first missing
// controller.
template <class... Controllers>
void FindEach() {
    (Global::GetController<Controllers>(), ...);
}

TEST_F(ControllersTest, EveryScreenHasItsControllerBeforeTheSignIn) {
    Launch();
    // A missing one throws its name.
    FindEach<BoxGameController, BoxSettleController, BubbleGameController, CardGameController, CommentController,
             FloatGameController, GameAchievementsController, GameInviteController, GameLoadingController,
             GameSignInController, GameSlotController, GameToastController, GameWheelController, MDGController,
             MultipleGameController, NWDController, OfflineGameController, PassGameController, PickOneGameController,
             PopGameController, RuleController, ScratchGameController, TvFragmentBubbleController, TvFragmentController,
             TvRaffleController, TvRecruitController, TvRecruitDetailController, TvWithdrawController,
             TvWithdrawRequestController>();
}

TEST_F(ControllersTest, TheyHearOfTheSignInInTheirOrder) {
    // Set before the launch, so that whatever the run fetches from the server already holds the
    // empty list.
    server.SetStrategyField("cashout", "common_threedays", "[]");
    Launch();
    Init();
    // Launching and initialising may send requests of their own. This count marks where those that
    // follow the event begin.
    const std::size_t before = web->Sent().size();
    GameEventManager::Dispatch(eventType::LoginABServer);

    // A request goes by its game's code, or else by its address.
    std::vector<std::string> asked;
    for (const WebRequest& request : web->Sent()) {
        // A failed decipher or parse gives an empty value instead of an error, so that such a
        // request is still listed, by its address.
        const Json body = Json::Parse(sandbox::Decipher(request.body).value_or("")).value_or(Json());
        asked.push_back(body["game"].Text().empty() ? request.url : body["game"].Text());
    }
    // The loop adds exactly one entry for each request, so both lists share their indices. With 5
    // sent before the event, the first five entries go and the sixth leads the list.
    asked.erase(asked.begin(), asked.begin() + static_cast<std::ptrdiff_t>(before));
    using testing::HasSubstr;
    // ElementsAre demands this exact order and length, so a request sent twice or a newcomer at
    // sign-in fails the test too.
    EXPECT_THAT(asked, testing::ElementsAre("multiple", "plumplum__autogame", "plumplum__pass", "plumplum",
                                            "plumplum__offlinegift", "pieces", HasSubstr("/game/recruit"),
                                            HasSubstr("/zhanghu/qiafan"), "grading__3DayCountdown"));
}

}  // namespace

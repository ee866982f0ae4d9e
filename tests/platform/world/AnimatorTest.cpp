/*
 * Plays animator states built from markup and samples the posed nodes after set times. One test
 * follows parameters through transitions, the other replays and disables a loop to see that the
 * resting pose survives.
 */
#include "platform/world/Animator.h"

#include "support/RuntimeTest.h"

using namespace platform;

namespace {

using AnimatorTest = RuntimeTest;

TEST_F(AnimatorTest, FollowsItsParametersAndMovesOnWhenAStateHasPlayed) {
    Node* gun = Build(R"(<node><node name="barrel"/>
        <Animator>
            <state name="rest"><pose part="barrel" angle="0" pos="0 0"/></state>
            <state name="aim"><pose part="barrel" angle="40" seconds="1"/><pose part="barrel" pos="9 0" with="true"/></state>
            <state name="hold"/>
            <transition from="rest" to="aim" when="ready !back"/>
            <transition from="aim" to="hold"/>
            <transition to="rest" when="back"/>
        </Animator>
    </node>)");
    auto* animator = gun->Get<Animator>();
    const Node* barrel = gun->Find("barrel");
    animator->SetBool("ready", true);
    // The second pose of aim starts with the first and has no duration, so x is 9 at once while
    // the angle still turns for a full second.
    Wait(0.5);
    EXPECT_EQ(animator->State(), "aim");
    EXPECT_EQ(barrel->Position().x, 9);
    Wait(0.6);
    // The transition without a condition waits for that second to end. The state hold has no
    // poses, so the barrel keeps its 40 degrees.
    EXPECT_EQ(animator->State(), "hold");
    EXPECT_EQ(barrel->Angle(), 40);

    // The parameter ready is still true here, and !back is what stops rest from leading straight
    // to aim again.
    animator->SetBool("back", true);
    Wait(1);
    EXPECT_EQ(animator->State(), "rest");
    EXPECT_EQ(barrel->Angle(), 0);
    EXPECT_THROW(animator->Play("dance"), std::runtime_error);
}

TEST_F(AnimatorTest, ALoopNeverDriftsWhenItIsReplayedOrSwitchedOff) {
    Node* chest = Build(R"(<node>
        <Animator><state name="Bounce" loop="yoyo"><pose scale="1.5" seconds="0.5"/></state></Animator>
    </node>)");
    auto* animator = chest->Get<Animator>();
    Wait(1.3);
    // The replay begins in the middle of a swing. If it took the current scale as its base,
    // disabling the animator below would not return to exactly 1.
    animator->Play("Bounce");
    Wait(0.3);
    EXPECT_GT(chest->Scale().x, 1.3);

    animator->SetEnabled(false);
    Wait(0.2);
    EXPECT_EQ(chest->Scale().x, 1);
    animator->SetEnabled(true);
    Wait(0.3);
    EXPECT_GT(chest->Scale().x, 1.3);
}

}  // namespace

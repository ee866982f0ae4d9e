/*
 * Moves, scales and shakes nodes over simulated time and checks positions, the order of callbacks
 * and what happens when owners vanish. A call such as `MoveXTo` returns a tween that further calls
 * refine, and a `Sequence` joins several into one. Nothing advances until the test steps the
 * runtime, at 60 frames a second unless a step names its own length. `Note` makes callbacks that
 * record their word in `heard`, which shows the order in which things ended.
 */
#include "platform/runtime/Motion.h"
#include "platform/tween/Tweens.h"
#include "support/RuntimeTest.h"

using namespace platform;
using testing::ElementsAre;

namespace {

class TweenTest : public RuntimeTest {
protected:
    Handler<> Note(std::string word) {
        // Copies the word but keeps a pointer to the fixture, so the handler must not outlive the
        // test.
        return [this, word] { heard.push_back(word); };
    }

    Node* node = Node::Create("node");
    std::vector<std::string> heard;
};

TEST(EaseTest, CurvesMeetTheirEndsWithoutAJump) {
    // Covers the curves only as long as `InOutBounce` is the last value of the enum.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        // Probes just inside the ends, because a curve that treats 0 and 1 as special cases could
        // still jump right beside them.
        EXPECT_NEAR(Progress(ease, 1e-9), 0, 1e-3) << i;
        EXPECT_NEAR(Progress(ease, 1 - 1e-9), 1, 1e-3) << i;
    }
    EXPECT_DOUBLE_EQ(Progress(Ease::InCubic, 0.5), 0.125);
    EXPECT_DOUBLE_EQ(Progress(Ease::InOutQuad, 0.75), 0.875);
    EXPECT_NEAR(Progress(Ease::OutBack, 0.58), 1.1, 1e-3);
    EXPECT_NEAR(Progress(Ease::OutBounce, 1.5 / 2.75), 0.75, 1e-9);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndLeavesTheOtherAxisAlone) {
    const Tween tween = MoveXTo(node, 200, 1).Delayed(0.5f).OnStart(Note("start")).OnComplete(Note("end"));
    Wait(0.25);
    EXPECT_THAT(heard, ElementsAre());
    // Set during the delay, so the tween must start from 100 and not from the 0 it had when it was
    // created.
    node->SetPosition({100, 0});
    MoveYTo(node, 40, 0.5f);
    node->SetActive(false);

    Wait(0.75);
    // One second has passed, half of it in the delay. The default curve stands at 0.75 halfway,
    // which gives 100 + 0.75 * 100. The inactive node moves all the same.
    EXPECT_NEAR(node->Position().x, 175, 0.01);
    Wait(0.5);
    EXPECT_EQ(node->Position(), Vec2(200, 40));
    EXPECT_THAT(heard, ElementsAre("start", "end"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, EndsInTheSameFrameAsADelayOfItsLengthAndBeforeIt) {
    // Lets some time pass first, so that end times are not sums starting from zero.
    Step(7);
    for (const float seconds : {0.3f, 0.1f, 0.25f, 0.7f, 0.f, -1.f}) {
        heard.clear();
        // The delay is set up before the tween, so the expected order does not come from the order
        // of creation.
        TheScheduler().After(Seconds(seconds), Note("delay"));
        ScaleTo(node, 2, seconds).OnComplete(Note("tween"));
        // Stops at the first frame in which something is heard, so both words must fall into that
        // one frame.
        for (int frame = 0; frame < 60 && heard.empty(); ++frame) Step();
        EXPECT_THAT(heard, ElementsAre("tween", "delay")) << seconds;
    }
}

TEST_F(TweenTest, NothingRunsForAnOwnerThatIsGone) {
    Node* listener = Node::Create("listener");
    Node* doomed = Node::Create("doomed");
    MoveXTo(node, 10, 0.1f).OnComplete(listener, [&] { heard.emplace_back("listener"); });
    MoveXTo(doomed, 10, 0.1f).OnComplete(Note("doomed"));
    // The sequence belongs to `node`; losing the target of one step skips that step and lets the
    // next one run.
    Sequence(node).Then(ScaleTo(doomed, 2, 0.1f)).Do(Note("sequence"));
    EXPECT_FALSE(MoveXTo(nullptr, 10, 0).OnComplete(Note("nobody")).IsActive());
    Step();
    listener->Destroy();
    doomed->Destroy();

    Wait(1);
    EXPECT_EQ(node->Position().x, 10);
    EXPECT_THAT(heard, ElementsAre("sequence"));
}

TEST_F(TweenTest, CallbacksMayKillCreateAndFail) {
    MoveXTo(node, 1, 0).OnComplete([] { throw std::runtime_error("broken"); });
    MoveXTo(node, 2, 0).OnComplete([&] {
        // Also ends the third tween before its turn in this frame, which is why x stays at 2.
        KillTweens(node);
        // Adds many tweens while the list is being worked through. They first move in the next
        // frame, so y is still 0 after this one.
        for (int i = 0; i < 100; ++i) MoveYTo(node, 5, 0);
    });
    MoveXTo(node, 3, 0);

    Step();
    EXPECT_EQ(node->Position(), Vec2(2, 0));
    Step();
    EXPECT_EQ(node->Position(), Vec2(2, 5));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(TweenTest, FollowsItsTimeBaseAndStandsStillInAPause) {
    TheClock().SetTimeScale(0.5f);
    MoveXTo(node, 100, 1).Eased(Ease::Linear);
    MoveYTo(node, 100, 1).Eased(Ease::Linear).Timed(TimeBase::Real);
    Wait(0.5);
    // Half a second at half speed is 0.25 s of game time, so x reaches 25 while y follows real
    // time to 50.
    EXPECT_NEAR(Length(node->Position() - Vec2(25, 50)), 0, 0.01);

    runtime->Pause(PauseCause::Minimised);
    Wait(5);
    runtime->Resume(PauseCause::Minimised);
    Wait(0.5);
    EXPECT_NEAR(node->Position().x, 50, 0.01);
}

TEST_F(TweenTest, LoopsRestartOrGoBack) {
    MoveXTo(node, 100, 1).Eased(Ease::Linear).Looped(kEndless);
    MoveYTo(node, 100, 1).Eased(Ease::Linear).Looped(2, Loop::Yoyo).OnComplete(Note("back"));
    Wait(1.25);
    EXPECT_NEAR(Length(node->Position() - Vec2(25, 75)), 0, 0.01);
    // At 11.5 s in total x is halfway through another pass, while y finished its two passes at 2 s
    // and is back at 0.
    Wait(10.25);
    EXPECT_NEAR(Length(node->Position() - Vec2(50, 0)), 0, 0.01);
    EXPECT_THAT(heard, ElementsAre("back"));
}

// The window rests while only loops move: a one-shot tween says so while it runs, but not while it waits, and not
// when it is one step of a loop that starts itself again.
TEST_F(TweenTest, OnlyARunningOneShotReportsMotion) {
    Motion& motion = Slot<Motion>();
    const auto movesAfter = [&](double seconds) {
        // Reading the mark also clears it, so this call discards whatever was reported before the
        // wait.
        motion.TakeOneShot();
        Wait(seconds);
        return motion.TakeOneShot();
    };
    MoveXTo(node, 100, 1).Looped(kEndless);
    EXPECT_FALSE(movesAfter(0.5));

    const Tween once = MoveYTo(node, 100, 0.5f).Delayed(1);
    // The delay ends at 1 s and the move at 1.5 s. The checks fall at 0.9 s, at 1.2 s and, after a
    // pause, well beyond the end.
    EXPECT_FALSE(movesAfter(0.9));
    EXPECT_TRUE(movesAfter(0.3));
    Wait(0.5);
    EXPECT_FALSE(movesAfter(0.5));

    std::function<void()> turn = [&] {
        // Tweens created while this object lives count as steps of a loop. It is made anew in each
        // turn, since the next turn starts from a callback.
        const Motion::LoopSteps loop(motion);
        ScaleTo(node, node->Scale().x + 1, 0.2f).Delayed(0.1f).OnComplete(turn);
    };
    turn();
    EXPECT_FALSE(movesAfter(2));
    // A turn takes 0.3 s and adds 1, so two seconds pass 5 easily; this proves that the loop did
    // move.
    EXPECT_GT(node->Scale().x, 5);
    EXPECT_FALSE(motion.MakesLoopSteps());
    ScaleTo(node, 0, 0.2f);
    EXPECT_TRUE(movesAfter(0.1));
}

TEST_F(TweenTest, ASequenceKeepsItsOrderInEveryPassEvenWithinOneFrame) {
    Sequence(node)
        .Do(Note("a"))
        .Then(MoveBy(node, {10, 0}, 0.02f))
        .With(ScaleTo(node, 2, 0.04f).OnComplete(Note("b")))
        .Wait(0.02f)
        .Then(MoveBy(node, {10, 0}, 0.04f))
        .Do(Note("c"))
        .Looped(2)
        .OnComplete(Note("end"));
    // A pass lasts 0.04 + 0.02 + 0.04 = 0.1 s, because `With` runs beside the step before it and
    // the longer one counts. One frame of 0.19 s thus holds a whole pass and the second up to "b"
    // at 0.14 s; "c" is due at 0.2 s.
    runtime->Step(0.19);
    EXPECT_THAT(heard, ElementsAre("a", "b", "c", "a", "b"));
    Step();
    EXPECT_THAT(heard, ElementsAre("a", "b", "c", "a", "b", "c", "end"));
    // A new pass starts from the original place, so two moves of 10 give 20 and not 40.
    EXPECT_EQ(node->Position().x, 20);
}

TEST_F(TweenTest, AYoyoSequenceRetracesItsStepsAndCanBeUndone) {
    const Tween tween = Sequence(node)
                            .Then(MoveXTo(node, 100, 1).Eased(Ease::Linear))
                            .Then(MoveXTo(node, 300, 1).Eased(Ease::Linear))
                            .Looped(kEndless, Loop::Yoyo);
    // Half-second samples: the first step covers 100 in a second and the second covers 200. The
    // way back uses the same speeds in reverse.
    for (const float x : {50, 100, 200, 300, 200, 100, 50, 0, 50, 100, 200}) {
        Wait(0.5);
        EXPECT_NEAR(node->Position().x, x, 0.01);
    }
    tween.RewindAndKill();
    Step();
    EXPECT_EQ(node->Position().x, 0);
}

TEST_F(TweenTest, PathsPassTheirPointsAtAnEvenSpeed) {
    for (const PathType type : {PathType::Linear, PathType::CatmullRom}) {
        node->SetPosition({});
        MoveAlong(node, {{0, 0}, {60, 20}, {600, 0}}, 2, type).Eased(Ease::Linear);
        float nearest = 1000;
        for (int frame = 0; frame < 120; ++frame) {
            const Vec2 before = node->Position();
            Step();
            // The path is about 604 long and takes 120 frames, so roughly 5 per frame. Equal time
            // for its two unequal parts would give about 1 and then 9.
            EXPECT_NEAR(Length(node->Position() - before), 5, 0.5);
            nearest = std::min(nearest, Length(node->Position() - Vec2(60, 20)));
        }
        // With steps of about 5, some frame falls within 2.5 of a point that the path really
        // passes.
        EXPECT_LT(nearest, 3);
        EXPECT_EQ(node->Position(), Vec2(600, 0));
    }
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndComesHome) {
    const Vec2 home{30, 40};
    node->SetPosition(home);
    Shake(node, 1, {.strength = 10, .vibrato = 50, .fadeOut = false});
    float farthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        farthest = std::max(farthest, Length(node->Position() - home));
    }
    // Accepts 7.99 to 10.01: never beyond the strength, but close enough to it to show a real
    // shake.
    EXPECT_NEAR(farthest, 9, 1.01);
    EXPECT_EQ(node->Position(), home);
}

}  // namespace

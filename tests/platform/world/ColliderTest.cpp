/*
 * Checks pointer events and trigger contacts of colliders. Both tests gather what the signals
 * report, as text or as a count, and compare it with what one drag or two turns of a wheel should
 * cause.
 */
#include "platform/world/Collider.h"

#include "platform/input/Input.h"
#include "support/RuntimeTest.h"

using namespace platform;

namespace {

using ColliderTest = RuntimeTest;

TEST_F(ColliderTest, APressBelongsToWhereItBeganWhileOthersAreEntered) {
    Node* board = Build(R"(<node><collider name="a" radius="40"/><collider name="b" size="80" pos="200 0"/></node>)");
    std::string heard;
    for (const Node* dot : board->Children()) {
        // The returned callback copies the node pointer and the word, since both parameters are
        // gone when it runs, and refers to the one shared string.
        const auto note = [&heard, dot](const char* word) { return [=, &heard] { heard += dot->Name() + word; }; };
        auto* collider = dot->Get<Collider>();
        collider->onEnter.Add(note(" enter, "));
        collider->onExit.Add(note(" exit, "));
        collider->onDown.Add(note(" down, "));
        collider->onUp.Add(note(" up"));
        collider->onClick.Add(note(" click"));
    }

    const Vec2 middle = kDesignSize / 2.f;
    // The point is 49.5 from the centre, so it misses the circle of 40 although a square of that
    // size would contain it.
    EXPECT_EQ(TheInput().Raycast(middle + Vec2(35, 35)), nullptr);
    Drag(middle, middle + Vec2(235, 35));
    // The release goes to a, where the press began, and counts as no click because the pointer has
    // left it. b is merely entered.
    EXPECT_EQ(heard, "a enter, a down, a exit, b enter, a up");
}

TEST_F(ColliderTest, ATriggerCountsEachPassOfAPegOnceAtAnySpeed) {
    Node* view = Build(R"(<node>
        <collider name="elsewhere" radius="20" pos="0 300"/>
        <node name="game"><Canvas/>
            <node name="wheel"><collider radius="6" pos="300 0"/></node>
            <collider name="pointer" trigger="true" size="12 20" pos="0 300"/>
        </node>
    </node>)");
    int passes = 0;
    view->Find<Collider>("game/pointer")->onTriggerEnter.Add([&] { ++passes; });

    Node* wheel = view->Find("game/wheel");
    // At 72 degrees a frame the peg goes from 72 to 144 and is never seen at the pointer at 90. A
    // straight line between those places would pass at a height of about 255, below the pointer's
    // edge at 290, so the arc itself has to be followed.
    for (const int degreesAFrame : {1, 24, 72, -72}) {
        passes = 0;
        for (int frame = 0; frame < 720 / std::abs(degreesAFrame); ++frame) {
            Step();
            wheel->SetAngle(wheel->Angle() + static_cast<float>(degreesAFrame));
        }
        // The loop turns the wheel after each step, so the last turn needs one more step to be
        // noticed.
        Step();
        EXPECT_EQ(passes, 2) << degreesAFrame;
    }
}

}  // namespace

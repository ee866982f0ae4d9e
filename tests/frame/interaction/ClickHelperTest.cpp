/*
 * Builds small scenes, drives taps, presses and drags through the simulated input, and reads the
 * nodes back to see which click handlers let a scroll view move and how a pressed button scales.
 */
#include "frame/interaction/ButtonClickHelper.h"
#include "frame/interaction/EventTriggerListener.h"
#include "platform/input/Input.h"
#include "platform/input/Probe.h"
#include "support/RuntimeTest.h"

using namespace platform;
using namespace Torvane::SDK;

namespace {

using ClickHelperTest = RuntimeTest;

TEST_F(ClickHelperTest, OnlyTheClickListenerLetsADragReachTheList) {
    Node* list = Build(R"(<scrollView size="400 400"><node name="content" size="400 2000">
        <node name="greedy" size="200 2000" pos="-100 0"/><node name="polite" size="200 2000" pos="100 0"/>
      </node></scrollView>)");
    std::vector<std::string> clicks;
    const Handler<Node*> note = [&](Node* go) { clicks.push_back(go->Name()); };
    ButtonClickHelper::AddClickEvent(list->Find("content/greedy"), note);
    // The same handler goes in twice, so one tap must note greedy twice: handlers add up instead
    // of replacing each other.
    ButtonClickHelper::AddClickEvent(list->Find("content/greedy"), note);
    ButtonClickHelper::AddOnlyClickEvent(list->Find("content/polite"), note);
    Tap("greedy");
    Tap("polite");
    EXPECT_THAT(clicks, testing::ElementsAre("greedy", "greedy", "polite"));

    // The two drags start 200 apart, like the centres of the two halves: x 275 is on greedy, x 475
    // on polite.
    Drag({275, 700}, {275, 600});
    EXPECT_EQ(list->Child(0)->Position().y, 0);
    Drag({475, 700}, {475, 600});
    EXPECT_GT(list->Child(0)->Position().y, 50);
}

TEST_F(ClickHelperTest, ButtonScaleFollowsThePress) {
    const Node* button = Build(R"(<node size="200 200"><ButtonScale/></node>)");
    Step();
    TheInput().Press(Probe::Centre(*button));
    Wait(0.3);
    EXPECT_FLOAT_EQ(button->Scale().x, 0.8f);
    TheInput().Release();
    Wait(0.3);
    EXPECT_FLOAT_EQ(button->Scale().x, 1);
}

}  // namespace

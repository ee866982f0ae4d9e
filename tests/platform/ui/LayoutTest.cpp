/*
 * Checks where stacks and grids put their children and how large they make themselves. The tests
 * build a node tree from markup, let a frame pass so that the layout runs, and compare the results
 * with positions worked out by hand.
 */
#include "platform/ui/Layout.h"

#include "platform/graphics/Text.h"
#include "support/RuntimeTest.h"

using namespace platform;

namespace {

using LayoutTest = RuntimeTest;

TEST_F(LayoutTest, AStackPlacesActiveChildrenAndLeavesThemUntilSomethingChanges) {
    Node* row = Build(R"(<stack direction="row" size="400 100" spacing="10" padding="20 4" align="top-left">
        <node name="back" stretch="all"/>
        <node name="a" size="100 40"/><node name="b" size="30" active="false"/><node name="c" size="60" pivot="0"/>
    </stack>)");
    Step();
    // The stretched child takes no slot. The row's left edge gives a -200 + 20 + 50 = -130, and c,
    // held by its lower left corner, gets 50 - 4 - 60 = -14 in y.
    EXPECT_EQ(row->Find("back")->Position(), Vec2(0, 0));
    EXPECT_EQ(row->Find("a")->Position(), Vec2(-130, 26));
    EXPECT_EQ(row->Find("c")->Position(), Vec2(-70, -14));

    row->Find("c")->SetPosition({5, 5});
    Step();
    EXPECT_EQ(row->Find("c")->Position(), Vec2(5, 5));
    // The 30 of b and one spacing of 10 push c from -70 to -30, which also undoes the position set
    // by hand.
    row->Find("b")->SetActive(true);
    Step();
    EXPECT_EQ(row->Find("c")->Position(), Vec2(-30, -14));
}

TEST_F(LayoutTest, NestedLayoutsFollowATextInOneFrameOrAtOnce) {
    Node* outer = Build(R"(<stack fit="all" padding="10">
        <stack name="inner" direction="row" fit="all" fitChildren="y">
            <node size="50 10"/><text size="120 10" text="a"/>
        </stack>
    </stack>)");
    auto* text = outer->Find<Text>("inner/text");
    Step();
    const Vec2 small = outer->Size();
    EXPECT_EQ(small, Vec2(190, text->PreferredSize().y + 20));

    text->SetText("words enough for several lines");
    // One call on the outer stack has to resize the inner one too, with no frame in between.
    outer->Get<Stack>()->Rebuild();
    EXPECT_GT(outer->Size().y, small.y + 40);
    text->SetText("a");
    Step();
    EXPECT_EQ(outer->Size(), small);
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthAndGrowsDownwards) {
    Node* grid = Build(R"(<grid size="320 0" pivot="0 1" spacing="10" fit="y">
        <repeat count="4"><node size="100 50"/></repeat>
    </grid>)");
    Step();
    // Three cells and two gaps fill 320 exactly, so the fourth wraps and the height is 50 + 10 +
    // 50.
    EXPECT_EQ(grid->Size(), Vec2(320, 110));
    EXPECT_EQ(grid->Child(2)->Position(), Vec2(270, -25));
    EXPECT_EQ(grid->Child(3)->Position(), Vec2(50, -85));

    grid->DestroyChildren();
    Step();
    EXPECT_EQ(grid->Size(), Vec2(320, 0));
}

}  // namespace

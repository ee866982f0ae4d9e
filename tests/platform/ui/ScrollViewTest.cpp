/*
 * Drags, wheels and sets a scroll view and reads the result from the anchored y of its content,
 * which is 0 at the top and 1500 at the bottom. The fixture builds the view in its member
 * initialisers, and its constructor then steps one frame so that the stack has its full height
 * before a test touches it.
 */
#include "platform/ui/ScrollView.h"

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "support/RuntimeTest.h"

using namespace platform;

namespace {

constexpr Vec2 kMiddle = kDesignSize / 2.f;

/// 2000 pixels of rows behind a window of 500.
class ScrollViewTest : public RuntimeTest {
protected:
    ScrollViewTest() { Step(); }

    float Scrolled() const { return content->AnchoredPosition().y; }

    Node* node = Build(R"(<scrollView size="400 500">
        <stack name="content" anchor="top" pivot="0.5 1" fit="all">
            <repeat count="20"><button name="row${i}" size="400 100"/></repeat>
        </stack>
    </scrollView>)");
    ScrollView* view = node->Get<ScrollView>();
    Node* content = node->Find("content");
};

TEST_F(ScrollViewTest, ARowTakesATapButADragFromItScrollsAndGlidesOn) {
    int clicks = 0;
    content->Find<Button>("row2")->onClick.Add([&] { ++clicks; });
    Tap("row2");
    // Row 6 begins 600 pixels down, outside the window of 500, so it can't be tapped.
    EXPECT_THROW(Tap("row6"), std::exception);

    // The middle of the screen lies on row 2, so the click count also proves that the drag took
    // the press away from the button. The sideways 50 must not move the content.
    Drag(kMiddle, kMiddle + Vec2(50, -160));
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(Scrolled(), 180, 20);
    Wait(3);
    const float rest = Scrolled();
    EXPECT_GT(rest, 400);
    Step();
    EXPECT_EQ(content->AnchoredPosition(), Vec2(0, rest));
}

TEST_F(ScrollViewTest, TheEndsGiveWayAndSpringBack) {
    Drag(kMiddle, kMiddle + Vec2(0, 400));
    // Pulled past its end, the content follows by less than half of the pointer's 400.
    EXPECT_LT(Scrolled(), -30);
    EXPECT_GT(Scrolled(), -170);
    Wait(1);
    EXPECT_EQ(Scrolled(), 0);

    Drag(kMiddle, kMiddle - Vec2(0, 650));
    Wait(3);
    EXPECT_EQ(Scrolled(), 1500);
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEndsAndListenersHearOfIt) {
    std::vector<float> heard;
    view->onValueChanged.Add([&](Vec2 position) { heard.push_back(position.y); });
    TheInput().Move(kMiddle);
    // The second turn finds the view already at the bottom, so it adds no entry to what is heard.
    for (const float notches : {-100, -1, 100}) {
        TheInput().Wheel({0, notches});
        Step(2);
    }
    view->SetVerticalNormalizedPosition(0.5f);
    Step();
    EXPECT_THAT(heard, testing::ElementsAre(0, 1, 0.5f));
    EXPECT_EQ(Scrolled(), 750);
}

TEST_F(ScrollViewTest, CodeOverridesAGlideEvenBeyondTheEnd) {
    Drag(kMiddle, kMiddle - Vec2(0, 160));
    // A position set by code cancels the glide and isn't sprung back, although the range ends at
    // 1500.
    content->SetAnchoredPosition({0, 1700});
    Wait(1);
    EXPECT_EQ(Scrolled(), 1700);
}

TEST_F(ScrollViewTest, ContentThatShrinksComesBackIntoViewAndThenStays) {
    view->SetVerticalNormalizedPosition(0);
    Step();
    while (content->ChildCount() > 2) content->Child(0)->Destroy();
    Wait(1);
    EXPECT_EQ(Scrolled(), 0);
    // Two rows are 200 high and fit the window, so a drag has nothing to scroll.
    Drag(kMiddle, kMiddle + Vec2(0, 100));
    EXPECT_EQ(Scrolled(), 0);
}

}  // namespace

/*
 * Tests the building blocks of the settle screens one at a time: the cash text, the die, the frame
 * animation and the throttled button. Each test registers just the components its layout names and
 * builds a small node tree from text. Animations are advanced step by step, so their checks name
 * the exact step on which something changes.
 */
#include "game/settle/BaseSettleHandler.h"
#include "game/settle/DiceCtrl.h"
#include "game/settle/TvButton.h"
#include "game/settle/UGUIAnimation.h"
#include "platform/graphics/Image.h"
#include "platform/resources/Templates.h"
#include "support/RuntimeTest.h"

using namespace SDKWrapper;
using namespace platform;

using SettlePartsTest = RuntimeTest;

TEST_F(SettlePartsTest, CashKeepsOneDecimalAfterItsFirstThatCounts) {
    // The first decimal that is not zero and one more are kept, and trailing zeros are dropped.
    // 0.999 rounds to 1.00 and reads 1, so digits are not simply cut off, while the tie 0.0125
    // goes down to 0.012. 0.00004 is too small to show.
    const std::pair<double, const char*> cases[] = {{1.234, "1.23"}, {0.012, "0.012"}, {0.0125, "0.012"},
                                                    {0.07, "0.07"},  {2.5, "2.5"},     {6300, "6300"},
                                                    {0.00004, "0"},  {0.999, "1"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(BaseSettleHandler::CashText(amount), text);
}

TEST_F(SettlePartsTest, TheDieHasEveryFrameOfEachRollAndChangesItsFaceAtTheEnd) {
    TheTemplates().Register<DiceCtrl>();
    TheTemplates().Register<UGUIAnimation>();
    Node* node = Build(R"(<node><DiceCtrl/><image name="m_numberImage"/>
                            <image name="m_animation" active="false"><UGUIAnimation fps="100"/></image></node>)");
    DiceCtrl* die = node->Get<DiceCtrl>();
    die->SetNumber(2);
    // Each roll begins on the face the last one ended on: 2 to 4, 4 to 5, then 5 to 6.
    for (const int face : {4, 5, 6}) {
        const int before = die->GetNumber();
        int rolls = 0;
        die->RollNumber(face, [&] { ++rolls; });
        // A frame whose sprite cannot be found would be null in this list.
        EXPECT_THAT(node->Find<UGUIAnimation>("m_animation")->SpriteFrames, testing::Each(testing::NotNull()));
        Step(39);
        EXPECT_EQ(die->GetNumber(), before);
        // The face changes on exactly the fortieth step. The callback may come up to five steps
        // later, but just once.
        Step();
        EXPECT_EQ(die->GetNumber(), face);
        Step(5);
        EXPECT_EQ(rolls, 1);
    }
}

TEST_F(SettlePartsTest, ALoopingAnimationWrapsBackwardsToo) {
    TheTemplates().Register<UGUIAnimation>();
    Node* node = Build(R"(<image><UGUIAnimation fps="100" loop="true" frames="Kit/Coin Kit/Note Kit/Star"/></image>)");
    auto* animation = node->Get<UGUIAnimation>();
    animation->PlayReverse();
    // Playing backwards starts on the last frame, 2, and goes from 0 back to 2.
    for (const int frame : {2, 1, 0, 2}) {
        Step();
        EXPECT_EQ(node->Get<Image>()->GetSprite(), animation->SpriteFrames[frame]);
    }
}

TEST_F(SettlePartsTest, AThrottledButtonTakesOneClickASecond) {
    TheTemplates().Register<TvButton>();
    int clicks = 0;
    Node* node = Build(R"(<node name="button" size="100"><TvButton throttle="true"/></node>)");
    node->Get<TvButton>()->AddClickEvent([&] { ++clicks; });
    Tap("button");
    // The second tap comes within the same second and is dropped, not saved up: after the wait,
    // one more tap makes two clicks and not three.
    Tap("button");
    EXPECT_EQ(clicks, 1);
    Wait(1);
    Tap("button");
    EXPECT_EQ(clicks, 2);
}

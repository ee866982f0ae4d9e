/*
 * Builds nodes from small XML texts and checks where they land on screen, how one template reuses
 * another, what a broken one reports and which pictures are fetched ahead. `Build` turns a text
 * into live nodes, while `Define` stores one under a name that a later `<use>` or `Instantiate`
 * looks up. A template is therefore defined before the text that uses it is built.
 */
#include "platform/resources/Templates.h"

#include <chrono>
#include <thread>

#include "platform/draw/Preparing.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using TemplatesTest = RuntimeTest;

// Adds up the distances between both pairs of corners, so a wrong size fails just as a wrong place
// does.
void ExpectOnScreen(const Node* node, Rect expected) {
    const Rect rect = Stage::ScreenRect(*node);
    EXPECT_LT(Length(rect.min - expected.min) + Length(rect.max - expected.max), 0.01f) << node->Name();
}

TEST_F(TemplatesTest, PlacesNodesByAnchorsAndMargins) {
    const Node* root = Build(R"(
        <node stretch="all">
          <node name="bar" stretch="x" margin="10 0 30 0" anchor="top" pivot="0 1" pos="0 -20" size="0 100">
            <node name="knob" anchor="right" pos="-50 10" size="40" scale="2"/>
          </node>
        </node>)");
    // The margins take 10 on the left and 30 on the right of a screen 750 wide. `pos` counts
    // upwards but the screen downwards, so -20 puts the top edge at 20.
    ExpectOnScreen(root->Find("bar"), {{10, 20}, {720, 120}});
    // Size 40 at scale 2 covers 80; the centre lies 50 left of the bar's right edge, at 670, and
    // 10 above its middle, at 60.
    ExpectOnScreen(root->Find("**/knob"), {{630, 20}, {710, 100}});
}

TEST_F(TemplatesTest, ReusesAPieceWithParametersEditsAndRepeats) {
    TheTemplates().Define("Test/Row", R"(
        <node size="10">
          <param name="cells" default="1"/>
          <repeat count="${cells}" from="1"><node name="cell${i}" size="${i}"/></repeat>
        </node>)");
    const Node* root = Build(R"(
        <node>
          <use template="Test/Row" cells="3" size="50"><edit path="cell2" size="7"/><node name="extra"/></use>
        </node>)");

    // Checking a copy shows that the edit and the repeated cells survive `Copy` too. Cells 1 to 3
    // and `extra` make four children, and `cell2` would have size 2 without its edit.
    const Node* row = root->Find("Row")->Copy();
    EXPECT_EQ(row->Size().x, 50);
    EXPECT_EQ(row->ChildCount(), 4);
    EXPECT_EQ(row->Find("cell2")->Size().x, 7);
    EXPECT_EQ(row->Find("cell3")->Size().x, 3);
}

TEST_F(TemplatesTest, ACopyWithoutANameTakesThatOfTheOutermostTemplate) {
    TheTemplates().Define("Test/Plain", "<node/>");
    TheTemplates().Define("Test/Fancy", R"(<use template="Test/Plain"/>)");
    const Node* root = Build(R"(<node><use template="Test/Fancy"/><use name="own" template="Test/Fancy"/></node>)");

    EXPECT_EQ(root->Child(0)->Name(), "Fancy");
    EXPECT_EQ(root->Child(1)->Name(), "own");
    EXPECT_EQ(TheTemplates().Instantiate("Test/Fancy")->Name(), "Fancy");
}

class Needy : public Component {
    // The last broken case has a `bg` without `content`, so this lookup fails while the template
    // is being built.
    void Awake() override { Find("bg/content"); }
};

TEST_F(TemplatesTest, ABrokenTemplateNamesItselfAndItsFaultAndLeavesNothingBehind) {
    TheTemplates().Register<Needy>();
    TheTemplates().Define("Test/Loop", R"(<use template="Test/Loop"/>)");
    const std::pair<const char*, const char*> cases[] = {
        {"<node>\n<node></node>", "line 2"},
        {R"(<node><nonsense/></node>)", "<nonsense>"},
        {R"(<node colour="red"/>)", "colour"},
        {R"(<node size="big"/>)", "size=\"big\""},
        {R"(<node name="${who}"/>)", "unknown parameter"},
        {R"(<use template="Test/Absent"/>)", "Test/Absent"},
        {R"(<use template="Test/Loop"/>)", "uses itself"},
        {R"(<node><Needy/><node name="bg"/></node>)", "bg/content"},
    };
    for (const auto& broken : cases) {
        EXPECT_THAT([&] { Build(broken.first); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("template Test/"), HasSubstr(broken.second))));
    }
    EXPECT_EQ(TheTemplates().Instantiate("../settings/none"), nullptr);
    EXPECT_EQ(TheScene().NodeCount(), 0);
}

// Opening a view asks ahead for every picture its template names, whatever the attribute, and by an alias too.
TEST_F(TemplatesTest, PreparesThePicturesATemplateNamesAhead) {
    TheTemplates().Define("Test/Pictured", R"(
        <node name="panel" color="#3A2C6E">
          <image sprite="Kit/Coin"/>
          <button name="open" icon="ScratchGameView/Texture/Chest/Chest03"/>
        </node>)");
    const PicturePreparer preparer(1);
    TheTemplates().PreparePicturesOf("Test/Pictured");

    // The template does not write `Kit/Lock` itself: that is the picture the button's icon path
    // stands for.
    for (const std::string path : {"Kit/Coin", "Kit/Lock"}) {
        const SpritePtr picture = TheResources().LoadSprite(path);
        ASSERT_NE(picture, nullptr) << path;
        for (int wait = 0; wait < 5000 && !preparer.IsReady(*picture, false); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(preparer.IsReady(*picture, false)) << path;
    }
}

}  // namespace
}  // namespace platform

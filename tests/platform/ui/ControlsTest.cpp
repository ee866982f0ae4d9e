/*
 * Drives buttons, toggles and text fields through simulated touches and keys, and checks what they
 * show and report. Input goes to `TheInput` or through `Tap`, and frames are then stepped so that
 * the controls can react and their animations run. Text goes to the field that has the focus,
 * which a tap or the Tab key gives and hiding the field takes away.
 */
#include "platform/graphics/Text.h"
#include "platform/input/Input.h"
#include "platform/scene/Stage.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"
#include "support/RuntimeTest.h"

using namespace platform;
using testing::ElementsAre;
using Key = PointerTarget::Key;

namespace {

using ButtonTest = RuntimeTest;

TEST_F(ButtonTest, ShrinksBesideAScaleTweenAndKeepsAPressAtItsEdge) {
    Node* node = Build(R"(<button size="200 100"/>)");
    int clicks = 0;
    node->Get<Button>()->onClick.Add([&] { ++clicks; });

    // One unit inside the right edge, as the button reaches 100 from the centre. Once it has
    // shrunk below 195 the pointer lies outside what is shown, yet the release must still count as
    // a click.
    TheInput().Press(kDesignSize / 2.f + Vec2(99, 0));
    Wait(0.5);
    EXPECT_LT(Stage::ScreenRect(*node).Size().x, 195);
    TheInput().Release();
    // Runs while the button grows back. The two must multiply rather than overwrite each other, or
    // the width would not end at 200 * 2.
    ScaleTo(node, 2, 0.05f);
    Wait(0.5);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(Stage::ScreenRect(*node).Size().x, 400, 0.01);

    node->Get<Button>()->SetInteractable(false);
    // The button was given no name, so it goes by that of the template `Build` made for it.
    Tap("Built1");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, HiddenWhilePressedItComesBackAtFullSize) {
    Node* node = Build(R"(<button size="200 100"/>)");
    TheInput().Press(kDesignSize / 2.f);
    Step(3);
    node->SetActive(false);
    TheInput().Release();
    Wait(0.5);
    node->SetActive(true);
    // No frame passes after the node is shown again, so the size must already be right and not
    // grow back.
    EXPECT_NEAR(Stage::ScreenRect(*node).Size().x, 200, 0.01);
}

TEST_F(ButtonTest, AToggleFlipsItsPartsAndTellsOnlyOfChanges) {
    Node* node = Build(R"(<toggle name="sound" size="100" on="true"><node name="on"/><node name="off"/></toggle>)");
    auto* toggle = node->Get<Toggle>();
    std::vector<bool> heard;
    toggle->onValueChanged.Add([&](bool on) { heard.push_back(on); });
    EXPECT_FALSE(node->Find("off")->IsActive());

    Tap("sound");
    EXPECT_TRUE(node->Find("off")->IsActive());
    EXPECT_FALSE(node->Find("on")->IsActive());
    // The toggle is already off, so this reports nothing; the next call does change it but keeps
    // quiet. Only the tap is heard.
    toggle->SetOn(false);
    toggle->SetOnSilently(true);
    EXPECT_THAT(heard, ElementsAre(false));
}

class TextFieldTest : public RuntimeTest {
protected:
    void Type(const std::string& text) {
        TheInput().Type(text);
        Step();
    }

    void Press(std::initializer_list<Key> keys) {
        // The keys arrive in order within a single frame.
        for (const Key key : keys) TheInput().PressKey(key);
        Step();
    }

    // Stands before the two fields because their initialisers search it.
    Node* form = Build(R"(<node>
        <textField name="short" size="300 80" pos="0 100" maxLength="6"><text name="hint" text="Name"/></textField>
        <textField name="long" size="300 80"/>
    </node>)");
    TextField* first = form->Find<TextField>("short");
    TextField* second = form->Find<TextField>("long");
};

TEST_F(TextFieldTest, EditsWholeCharactersAtTheCaretWithinItsLimit) {
    Type("unheard");
    Tap("short");
    EXPECT_TRUE(form->Find("short/hint")->IsActive());
    // With no text there is nothing to delete and nowhere to go, so these keys must do nothing.
    Press({Key::Backspace, Key::Left, Key::Delete, Key::Right});
    Type("aé！z");
    EXPECT_FALSE(form->Find("short/hint")->IsActive());

    // Left and Backspace remove the wide mark before "z", Home and Delete remove "a", and Right
    // leaves the caret after "é".
    Press({Key::Left, Key::Backspace, Key::Home, Key::Delete, Key::Right});
    EXPECT_EQ(first->GetText(), "éz");
    // Line breaks and the tab are dropped. Two of the six places are taken, so "1234" fits at the
    // caret and "56" is lost.
    Type("1\r\n2\t3456");
    EXPECT_EQ(first->GetText(), "é1234z");
}

TEST_F(TextFieldTest, TheKeyboardMovesOnAndLeavesWithTheField) {
    std::vector<std::string> ended;
    first->onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    Tap("short");
    Type("a");
    Press({Key::Tab});
    Type("<b>b</b>");
    EXPECT_EQ(form->Find<Text>("long/viewport/text")->GetText(), "<b>b</b>");
    // Typed markup must appear as typed and not be read as formatting.
    EXPECT_FALSE(form->Find<Text>("long/viewport/text")->GetFormat().rich);

    // From the last field Tab goes round to the first. Hiding the form then ends that edit too,
    // which gives the second "a".
    Press({Key::Tab});
    EXPECT_TRUE(first->IsFocused());
    form->SetActive(false);
    form->SetActive(true);
    Type("unheard");
    EXPECT_THAT(ended, ElementsAre("a", "a"));
    EXPECT_EQ(first->GetText(), "a");
}

TEST_F(TextFieldTest, ALongTextScrollsWithTheCaretAndATapPlacesIt) {
    const Rect box = Stage::ScreenRect(*form->Find("long/viewport"));
    const auto caret = [&] { return Stage::ScreenRect(*form->Find("long/viewport/caret")); };
    Tap("long");
    Type(std::string(60, 'm'));
    // Sixty letters are wider than the box, so the text must have scrolled until the caret meets
    // the right edge.
    EXPECT_NEAR(caret().max.x, box.max.x, 0.1);
    Press({Key::Home});
    EXPECT_NEAR(caret().min.x, box.min.x, 0.1);

    Tap("long");
    // The tap lands in the middle of the box, but the caret can stand only between two letters,
    // hence the wide tolerance.
    EXPECT_NEAR(caret().min.x, box.Centre().x, 15);
    second->SetText("m");
    // A short text must start at the left edge again, whatever scrolling the long one left behind.
    EXPECT_NEAR(Stage::ScreenRect(*form->Find("long/viewport/text")).min.x, box.min.x, 0.1);
}

}  // namespace

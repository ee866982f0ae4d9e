/*
 * Sends presses, drags and raycasts into scenes built from XML and checks which node hears them
 * and in what order. Pad and Slider write what they hear into one shared Heard slot, and Events
 * takes that log out and empties it, so a check sees what came since the last one. Tap and Drag
 * act as a finger would, while the tests for several fingers and for the camera call TheInput
 * directly.
 */
#include "platform/input/Input.h"

#include "platform/input/Probe.h"
#include "platform/resources/Templates.h"
#include "platform/scene/Camera.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct Heard {
    std::vector<std::string> events;
};

class Pad : public PointerTarget {
protected:
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void Note(const std::string& event) { Slot<Heard>().events.push_back(GetNode()->Name() + " " + event); }
};

// Leaves presses to others but claims drags, so it can take over a gesture that began on a pad
// inside it.
class Slider : public Pad {
    bool TakesPresses() const override { return false; }
    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

class InputTest : public RuntimeTest {
protected:
    InputTest() {
        // Lets the XML below name these types as <pad> and <slider>.
        TheTemplates().Register<Pad>();
        TheTemplates().Register<Slider>();
    }

    static std::vector<std::string> Events() { return std::exchange(Slot<Heard>().events, {}); }

    static constexpr Vec2 kCentre = kDesignSize / 2.f;
};

TEST_F(InputTest, TheTopmostCatcherGetsThePressAndTheProbeNamesWhatIsInTheWay) {
    Build(R"(
        <node>
          <node><Canvas order="2"/><pad name="mask" size="700"><node name="panel" size="200" blocks="true"/></pad></node>
          <node><Canvas order="1"/><pad name="under" size="100" pos="0 300"/></node>
          <node><Canvas order="3"/><pad name="ghost" size="700" intangible="true"/></node>
          <node size="10" clips="true"><pad name="clipped" size="100" pos="0 500"/></node>
          <pad name="hidden" size="100" active="false"/>
        </node>)");

    // The panel blocks, so the tap stops there and does not reach the mask that holds it.
    Tap("panel");
    EXPECT_THAT(Events(), IsEmpty());
    // Starts 300 from the centre, outside the panel (100) but inside the mask (350). Nothing here
    // takes drags, so it still ends as a click. The ghost lies above but is intangible.
    Drag(kCentre + Vec2{300, 0}, kCentre + Vec2{300, 100});
    EXPECT_THAT(Events(), ElementsAre("mask down", "mask up", "mask click"));

    // "ask" is part of "mask" and yet finds no node: names must match whole.
    const std::pair<const char*, const char*> refusals[] = {
        {"under", "covered by"}, {"clipped", "off screen"}, {"hidden", "inactive"}, {"ask", "no node"}};
    for (const auto& refusal : refusals) {
        EXPECT_THAT([&] { Tap(refusal.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(refusal.second)));
    }
}

TEST_F(InputTest, ADragThatAnAncestorTakesEndsThePressWithoutAClick) {
    Build(R"(<slider name="list" size="600"><pad name="row" size="600"/></slider>)");
    Drag(kCentre, kCentre + Vec2{0, 100});
    // The row's press ends before the list's drag begins, and no click follows.
    EXPECT_THAT(Events(), ElementsAre("row down", "row up", "list begin", "list end"));
}

TEST_F(InputTest, ASecondFingerIsIgnoredAndAPauseEndsThePress) {
    Build(R"(<node><pad name="left" size="100" pos="-200 0"/><pad name="right" size="100" pos="200 0"/></node>)");
    TheInput().Press(kCentre - Vec2{200, 0}, 1);
    TheInput().Press(kCentre + Vec2{200, 0}, 2);
    TheInput().Release(2);
    Step();
    // Finger 1 is still down, so the pause has to send its "up", without a click. The tap made
    // during the pause adds nothing.
    runtime->Pause(PauseCause::Minimised);
    Tap("right");
    EXPECT_THAT(Events(), ElementsAre("left down", "left up"));
}

TEST_F(InputTest, TheMainCameraZoomsTheWorldButNoCanvas) {
    Build(R"(
        <node>
          <Camera main="true" orthographicSize="16"/>
          <pad name="dot" size="100" pos="200 0"/>
          <pad name="button" size="100" pos="200 0"><Canvas/></pad>
        </node>)");
    // The camera draws the dot nearer the middle, so it is hit at 100 although it is placed at
    // 200. The button has a Canvas of its own and stays at 200.
    EXPECT_EQ(TheInput().Raycast(kCentre + Vec2{100, 0}), Probe::Find("dot"));
    EXPECT_EQ(TheInput().Raycast(kCentre + Vec2{200, 0}), Probe::Find("button"));
}

}  // namespace
}  // namespace platform

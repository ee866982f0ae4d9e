/*
 * Opens views through controllers and checks their life from template to closing: reuse, the
 * register of open views, the `ViewUpdate` announcements, stacking order and delayed calls. The
 * fixture first builds the node tree that views hang under, then defines their template and
 * records the register's size at each announcement. Tests step the runtime after closing, before
 * they count the nodes left or check that a successor survived.
 */
#include "frame/events/GameEventManager.h"
#include "frame/settings/TvTemplateConfig.h"
#include "frame/view/BaseController.h"
#include "frame/view/BaseWidget.h"
#include "frame/view/Global.h"
#include "platform/resources/Templates.h"
#include "platform/scene/Canvas.h"
#include "support/RuntimeTest.h"

using namespace platform;
using namespace Torvane::SDK;
using testing::ElementsAre;
using testing::IsEmpty;
using View::BaseView;

namespace {

// Adds no behaviour, but its type name matters: the tests expect "PlainView" in the node path, the
// register and the settings.
class PlainView : public BaseView {};

class NeedyView : public BaseView {
    // The template has no such node, so `Find` raises an error while `OpenWindow` is still
    // building the view.
    void Awake() override { Find("missing"); }
};

struct PlainController : LayeredController<PlainView> {
    PlainController() : LayeredController("Test/View", ViewLayer::Middle) {}
};

class ViewFrameTest : public RuntimeTest {
protected:
    ViewFrameTest() {
        Build(R"(<node name="TorvaneSDK" stretch="all"><node name="UICamera" stretch="all"><Camera/></node></node>)");
        TheTemplates().Define("Test/View", R"(<node stretch="all"/>)");
        GameEventManager::AddEvent(eventType::ViewUpdate, [this](const GameEventArgs& args) {
            announced.push_back((*args[0].Get<const BaseView::ViewTable*>())->size());
        });
    }

    static BaseView* Open(const std::string& name, ViewLayer layer) {
        // The controller is a temporary and is gone on return, while the view stays open; callers
        // close it through the view or `BaseView`.
        BaseView* view = BaseController(name, "Test/View").OpenWindow();
        view->SetLayer(layer);
        return view;
    }

    /// The number of open views at each `ViewUpdate`.
    std::vector<std::size_t> announced;
};

TEST_F(ViewFrameTest, AControllerIsMadeOnceAndNeverByALookUp) {
    EXPECT_THROW(Global::GetController<PlainController>(), std::out_of_range);
    Global::RegistController<PlainController>();
    const auto* first = &Global::GetController<PlainController>();
    Global::RegistController<PlainController>();
    EXPECT_EQ(&Global::GetController<PlainController>(), first);
}

TEST_F(ViewFrameTest, AHiddenViewIsReusedAndAClosedOneRebuilt) {
    PlainController controller;
    const Ref<PlainView> view = controller.OpenWindow();
    EXPECT_EQ(view->GetNode()->Path(), "TorvaneSDK/UICamera/PlainView");
    EXPECT_EQ(view->GetNode()->Get<Canvas>()->GetCamera(), Global::UIRoot()->Get<Camera>());

    view->Hide();
    EXPECT_FALSE(BaseView::CheckView("PlainView"));
    EXPECT_EQ(controller.OpenWindow(), view.Get());
    EXPECT_THAT(BaseView::CheckView({"Other", "PlainView", "Third"}), ElementsAre("PlainView"));

    BaseView::Close<PlainView>();
    EXPECT_FALSE(view);
    Step();
    EXPECT_TRUE(controller.OpenWindow());
    controller.Close();
    Step();
    // The entries are the first opening, the static `Close` and the rebuilding; hiding the view
    // and opening it again add none.
    EXPECT_THAT(announced, ElementsAre(1, 0, 1)) << "closing through the controller announces nothing";
    EXPECT_THAT(BaseView::OpenViews(), IsEmpty());
    EXPECT_EQ(log.Count("关闭UI:PlainView"), 1);
}

TEST_F(ViewFrameTest, AClosedViewLeavesItsSuccessorInTheRegister) {
    PlainController controller;
    controller.OpenWindow()->Close();
    controller.OpenWindow();
    // The successor is registered under the same name before this step, so finishing off the
    // closed view must not remove the entry by name alone.
    Step();
    EXPECT_TRUE(BaseView::CheckView("PlainView"));
    EXPECT_THAT(announced, ElementsAre(1, 1));
}

TEST_F(ViewFrameTest, CloseAllIsSilentAndCloseAllButIsNot) {
    for (const char* name : {"a", "b", "c"}) Open(name, ViewLayer::Low);
    announced.clear();
    BaseView::CloseAllBut({"a", "c"});
    Step();
    BaseView::CloseAll();
    Step();
    // Only "b" was closed with an announcement, which leaves two views; the openings were cleared
    // above.
    EXPECT_THAT(announced, ElementsAre(2));
    EXPECT_EQ(Global::UIRoot()->ChildCount(), 0);
}

TEST_F(ViewFrameTest, AViewThatCannotBeBuiltLeavesNothingBehind) {
    EXPECT_FALSE(BaseController().OpenWindow());
    EXPECT_TRUE(log.Contains("View path is null"));
    EXPECT_FALSE(BaseController("a", "Test/Nowhere").OpenWindow());
    EXPECT_TRUE(log.Contains("加载错误Test/Nowhere"));

    EXPECT_FALSE(BaseController("a", "Test/View").OpenWindow<NeedyView>());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("missing")));
    // Checked without a step: the half-built view's node must already be gone when `OpenWindow`
    // returns.
    EXPECT_EQ(Global::UIRoot()->ChildCount(), 0);
    EXPECT_THAT(announced, IsEmpty());
}

TEST_F(ViewFrameTest, TheSettingsMayReplaceATypedViewsTemplate) {
    TheTemplates().Define("Test/Skin", R"(<node><node name="skin"/></node>)");
    TvTemplateConfig::Instance()->templateInfos.push_back({.viewType = "PlainView", .templatePath = "Test/Skin"});
    EXPECT_TRUE(PlainController().OpenWindow()->GetNode()->TryFind("skin"));
}

TEST_F(ViewFrameTest, ViewsStackWithinTheirBand) {
    Open("a", ViewLayer::Middle);
    BaseView* second = Open("b", ViewLayer::Middle);
    EXPECT_EQ(Open("c", ViewLayer::Middle)->GetNode()->Get<Canvas>()->Order(), 502);
    second->Close();
    // The new view goes one above the highest, 502, and does not fill the gap at 501 that the
    // closed view left.
    EXPECT_EQ(Open("d", ViewLayer::Middle)->SortLayer(), 503);
    EXPECT_EQ(BaseView::GetTopLayer(ViewLayer::Middle), 504);
    // An empty band gives its first number.
    EXPECT_EQ(BaseView::GetTopLayer(ViewLayer::Hight), 800);
}

TEST_F(ViewFrameTest, ABandThatReachesTheNextIsRenumberedInOrder) {
    BaseView* upper = Open("a", ViewLayer::Low);
    BaseView* lower = Open("b", ViewLayer::Low);
    upper->SetSortLayer(499);
    lower->SetSortLayer(480);
    // The next number after 499 would be 500, where the middle band starts. The open views are
    // therefore renumbered from 300 by their current order, not by when they were opened: 480
    // becomes 300, 499 becomes 301, and the new view follows.
    EXPECT_EQ(Open("c", ViewLayer::Low)->SortLayer(), 302);
    EXPECT_EQ(lower->SortLayer(), 300);
    EXPECT_EQ(upper->SortLayer(), 301);

    Open("d", ViewLayer::Hight)->SetSortLayer(949);
    // No renumbering here: the new view simply follows 949.
    EXPECT_EQ(Open("e", ViewLayer::Hight)->SortLayer(), 950);
}

TEST_F(ViewFrameTest, DelaysIgnoreTheTimeScaleAndEndWhenHidden) {
    BaseView* view = Open("a", ViewLayer::Low);
    BaseWidget* widget = BaseView::GetWidget<BaseWidget>("Test/View", view->GetNode());
    std::string ran;
    view->DelayRun(1, [&] { ran += 'v'; });
    widget->DelayRun(1.5f, [&] { ran += 'w'; });
    view->DelayRun(3, [&] { ran += '!'; });
    widget->DelayRun(3, [&] { ran += '!'; });

    TheClock().SetTimeScale(0);
    Wait(2);
    // Two seconds have passed, so the delays of 1 and 1.5 have run. Hiding drops both 3-second
    // ones, the widget's too since it sits under the view's node, and showing the view again does
    // not revive them, although the second wait runs past their time.
    view->Hide();
    view->Show();
    Wait(2);
    EXPECT_EQ(ran, "vw");
}

}  // namespace

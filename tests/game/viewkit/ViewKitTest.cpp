/*
 * Tests the canvas that stacks reward screens and the list that creates items only for what is in
 * sight. Small components stand in for real screens and items and are registered under the names
 * the layouts use. The canvas test follows its update event and the camera's culling mask. The
 * list test scrolls, clicks an item found by its name, and compares the index the list reports.
 */
#include <gmock/gmock.h>

#include "game/adapter/Events.h"
#include "game/viewkit/RewardCanvas.h"
#include "game/viewkit/UListView.h"
#include "platform/input/Probe.h"
#include "platform/resources/Templates.h"
#include "platform/ui/ScrollView.h"
#include "support/RuntimeTest.h"

namespace {

using namespace platform;
using namespace SDKWrapper;
using testing::ElementsAre;

class Sheet final : public BaseView<Sheet> {};
// Has neither a registration nor a template, so that adding it fails.
class Unbuilt final : public BaseView<Unbuilt> {};

class NamedItem final : public IUListItemView {
    void SetData(const std::any& data, const ItemListener&) override {
        // Naming the node after its data lets the test find an item by index, even when the list
        // reuses nodes for other data.
        GetNode()->SetName("item" + std::to_string(std::any_cast<int>(data)));
    }
};

class ClickedList final : public UListView {
public:
    // Records the index the list itself works out, which must match the name on the clicked item.
    void OnClick(int index) override { clicks.push_back(index); }

    std::vector<int> clicks;
};

class ViewKitTest : public RuntimeTest {
protected:
    ViewKitTest() {
        TheTemplates().Register<RewardCanvas>();
        TheTemplates().Register<Sheet>();
        TheTemplates().Register<NamedItem>();
        TheTemplates().Register<ClickedList>();
        // AddView finds Sheet's template at this path; the one for Unbuilt is left undefined.
        TheTemplates().Define("RewardViews/Sheet", "<node><Sheet/></node>");
        TheTemplates().Define("Item", R"(<node size="100 100"><NamedItem/></node>)");
    }

    static std::vector<std::any> Numbers(int count) {
        std::vector<std::any> numbers;
        for (int i = 0; i < count; ++i) numbers.emplace_back(i);
        return numbers;
    }
};

TEST_F(ViewKitTest, RemovingAScreenTellsWhetherItWasTheLastAndShowsTheCoveredLayerAgain) {
    Build("<node><RewardCanvas/><camera/></node>");
    RewardCanvas& canvas = RewardCanvas::Instance();
    std::vector<bool> heard;
    Events::onRewardViewUpdate().Add([&](bool isEmpty) { heard.push_back(isEmpty); });

    EXPECT_EQ(canvas.AddView<Unbuilt>(), nullptr);
    Sheet* first = canvas.AddView<Sheet>();
    Sheet* second = canvas.AddView<Sheet>();
    EXPECT_EQ(second->GetNode()->Parent(), canvas.GetNode());
    // While screens are up, the camera leaves out layer 8, whose bit is 256.
    EXPECT_EQ(canvas.camera->CullingMask(), ~256u);

    first->Remove();
    // Removing a screen twice counts once: the event is heard as false, for the second screen
    // still there, and then as true when that one goes.
    first->Remove();
    // The covered layer is back as soon as one screen is removed, although the second is still up.
    EXPECT_EQ(canvas.camera->CullingMask(), ~0u);
    second->Remove();
    EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST_F(ViewKitTest, AListHasItemsOnlyForTheDataInSightAndKnowsWhichIsClicked) {
    struct Case {
        std::string layout;
        float share;
        int index;
    };
    // The two layouts run in opposite directions: share 0 shows index 0 in a vertical list but 98,
    // the last one, in a horizontal list. Half way along 99 items is 49.
    for (const Case& c : {Case{"Vertical", 0, 0}, Case{"Vertical", 0.5f, 49}, Case{"Vertical", 1, 98},
                          Case{"Horizontal", 0, 98}, Case{"Horizontal", 1, 0}}) {
        SCOPED_TRACE(c.layout + std::to_string(c.share));
        Node* node = Build(R"(<scrollView size="560 560"><ClickedList itemTemplate="Item" spacing="10" layout=")" +
                           c.layout + R"("/></scrollView>)");
        auto* list = node->Get<ClickedList>();
        list->SetData(Numbers(99));
        node->Get<ScrollView>()->SetVerticalNormalizedPosition(c.share);
        // Both shares are set for either layout; just the one along the list's direction matters.
        node->Get<ScrollView>()->SetHorizontalNormalizedPosition(c.share);
        Step(2);

        const Vec2 item = Probe::Centre(Probe::Require("item" + std::to_string(c.index)));
        // A drag that ends where it began is a press and release in place, which counts as a
        // click.
        Drag(item, item);
        EXPECT_THAT(list->clicks, ElementsAre(c.index));
        // An item takes 110 with its spacing, so 560 shows at most six partly or fully. Seven
        // leaves room for one spare, far from the 99 there would be without reuse.
        EXPECT_LE(node->Find("content")->ChildCount(), 7);

        // With less data than items, the surplus ones must be hidden or gone, so active children
        // are counted.
        list->SetData(Numbers(2));
        Wait(2);
        EXPECT_EQ(std::ranges::count_if(node->Find("content")->Children(), &Node::IsActive), 2);
        // The next layout uses the same item names, so this one has to go before they are searched
        // for again.
        node->Destroy();
    }
}

}  // namespace

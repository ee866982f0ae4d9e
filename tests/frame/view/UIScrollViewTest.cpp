/*
 * Moves the panel of a recycling list and reads back which data index each cell shows, and where.
 * The fixture's event handlers keep the index as the name of a cell's child and count the updates.
 * Each full test sets the style, fills the list, scrolls with a step of the runtime and compares.
 */
#include "frame/view/UIScrollView.h"

#include "support/RuntimeTest.h"

using namespace platform;
using namespace Torvane::SDK;

namespace {

constexpr Vec2 kCell{100, 50};
constexpr float kPadding = 10;

class UIScrollViewTest : public RuntimeTest {
protected:
    UIScrollViewTest() {
        list->AddEvent(eUIScrollViewEvent::InitItem, [](const GameEventArgs& args) {
            Node* cell = *args[1].Get<Node*>();
            // A cell can be initialised a second time; a leftover child would stay first and give
            // `Shown` a stale index.
            cell->DestroyChildren();
            Node::Create(args[0].Text(), cell);
        });
        // `Shown` reads the name of a cell's first child, so the node renamed here has to be that
        // child, not the cell.
        list->AddEvent(eUIScrollViewEvent::UpdateItem, [this](const GameEventArgs& args) {
            (*args[1].Get<Node*>())->SetName(args[0].Text());
            ++updates;
        });
    }

    void ScrollTo(Vec2 position) {
        panel->SetAnchoredPosition(position);
        Step();
    }

    /// Where each data index is shown.
    std::map<int, Vec2> Shown() const {
        std::map<int, Vec2> shown;
        for (const Node* cell : panel->Children()) {
            if (cell->IsActive()) shown[std::stoi(cell->Child(0)->Name())] = cell->Position();
        }
        return shown;
    }

    UIScrollView* list =
        Build(R"(<scrollView size="200 200"><UIScrollView/><node/></scrollView>)")->Get<UIScrollView>();
    Node* panel = list->GetNode()->Child(0);
    int updates = 0;
};

TEST_F(UIScrollViewTest, KeepsUpWithAJumpInEitherDirection) {
    list->InitScrollViewStyle(eMoveDir::Vertical, kPadding, 2, 8, kCell.x, kCell.y);
    list->InitItem(100);
    // 50 rows of 50 plus the padding at both ends: 2500 + 20.
    EXPECT_EQ(panel->Size(), Vec2(200, 2520));

    for (const int topRow : {30, 46, 7, 0}) {
        ScrollTo({0, kCell.y * topRow});
        const auto shown = Shown();
        // The map merges cells that show the same index, so 16 entries also mean no duplicates.
        EXPECT_EQ(shown.size(), 16u);
        for (int index = topRow * 2; index < (topRow + 4) * 2; ++index) {
            ASSERT_TRUE(shown.contains(index)) << index;
            EXPECT_EQ(shown.at(index), Vec2(kCell.x * (index % 2), -kCell.y * (index / 2) - kPadding));
        }
    }
}

TEST_F(UIScrollViewTest, ALineIsRecycledOnlyOnceItIsTwoCellsBehind) {
    list->InitScrollViewStyle(eMoveDir::Horizontal, kPadding, 5, 1, kCell.x, kCell.y);
    list->InitItem(20);
    // Two cells are 200 wide: -199 moves nothing, -201 sends the first cell to index 5, -299 stops
    // short of the next limit, and returning to -201 undoes nothing.
    for (const float x : {-199, -201, -299, -201}) ScrollTo({x, 0});
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Shown().at(5), Vec2(510, 0));
}

TEST_F(UIScrollViewTest, AShorterListReusesItsCellsAndNeverRecycles) {
    list->InitScrollViewStyle(eMoveDir::Vertical, 0, 1, 10, kCell.x, kCell.y);
    list->InitItem(30);
    list->InitItem(3);
    ScrollTo({0, 500});
    EXPECT_EQ(panel->ChildCount(), 10);
    // The ten cells of the longer list remain, seven of them inactive.
    EXPECT_EQ(Shown().size(), 3u);
    EXPECT_EQ(updates, 0);
}

TEST_F(UIScrollViewTest, AListWithoutItsPartsSaysSoAndStaysInert) {
    Build("<node><UIScrollView/></node>")->Get<UIScrollView>()->InitItem(5);
    Build("<scrollView><UIScrollView/></scrollView>")->Get<UIScrollView>()->InitItem(5);
    Step();
    EXPECT_TRUE(log.Contains("ScrollRect is null"));
    EXPECT_TRUE(log.Contains("panel is null"));
}

}  // namespace

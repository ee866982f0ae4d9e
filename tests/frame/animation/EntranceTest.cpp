#include "support/RuntimeTest.h"

using namespace platform;

namespace {

using EntranceTest = RuntimeTest;

float ScaleOf(const Node& node) {
    return node.Scale().x;
}

float HeightOf(const Node& node) {
    return node.WorldPosition().y;
}

float AngleOf(const Node& node) {
    return node.Angle();
}

std::string Typed(const std::string& type) {
    return "SceneChangeTools type='" + type + "'";
}

TEST_F(EntranceTest, EachPassesItsMarksAfterEveryEnabling) {
    struct Mark {
        double time;
        float value;
    };
    struct Case {
        std::string component;
        float (*measure)(const Node&);
        std::vector<Mark> marks;
    };
    const Case cases[] = {
        {"TvViewEnterScale", ScaleOf, {{0, 0.85f}, {0.3, 1.015f}, {0.5, 1}}},
        {"EnterScale", ScaleOf, {{0, 0.9f}, {0.2, 1}}},
        {"EnterMove", HeightOf, {{0, -0.5f}, {0.3, 0}}},
        {"EnterRotate", AngleOf, {{0, 0}, {1, 72}, {6, 72}}},
        {Typed("MoveType"), HeightOf, {{0, -0.5f}, {0.15, -0.125f}, {0.3, 0}}},
        {Typed("BreatheType"), ScaleOf, {{0, 0.9f}, {1, 1}, {2, 0.9f}, {3, 1}}},
        {Typed("PupType"), ScaleOf, {{0, 0.7f}, {0.15, 1}, {0.3, 0.95f}, {0.4, 1}}},
        {Typed("RotateType"), AngleOf, {{0, 0}, {1, 120}, {4, 120}}},
        {Typed("ReseptMove"), HeightOf, {{0, 1.2f}, {0.1, 1.05f}, {0.2, 0}, {0.3, 0.8f}, {0.4, 0}}},
        {Typed("PupEffectType"), ScaleOf, {{0, 0}, {0.15, 0.03f}, {0.35, 0.015f}, {0.65, 0.02f}}},
    };
    for (const Case& test : cases) {
        Node* node = Build("<node><" + test.component + "/></node>");
        // An entrance that was cut off must leave no trace in the next.
        Step(3);
        node->SetActive(false);
        node->SetActive(true);
        double now = 0;
        for (const Mark& mark : test.marks) {
            Wait(mark.time - std::exchange(now, mark.time));
            EXPECT_NEAR(test.measure(*node), mark.value, 1e-3) << test.component << " at " << mark.time;
        }
    }
}

TEST_F(EntranceTest, ABubbleBobsBothWaysAroundItsPlaceForGood) {
    const Node* node = Build("<node><" + Typed("Bubble") + "/></node>");
    float lowest = 0;
    float highest = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Step();
        lowest = std::min(lowest, HeightOf(*node));
        highest = std::max(highest, HeightOf(*node));
    }
    EXPECT_NEAR(lowest, -0.15, 0.051);
    EXPECT_NEAR(highest, 0.15, 0.051);
}

}  // namespace

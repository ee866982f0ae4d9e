/*
 * Exercises the event hub and the small number and list helpers. Listeners are kept by event id,
 * and the first one added fixes which arguments that id takes. Adding, removing and triggering all
 * check against that, and a mismatch throws before anything changes. The number helpers need
 * running time, so their test waits between its checks.
 */
#include "game/common/EventDispatcher.h"
#include "game/common/Util.h"
#include "support/RuntimeTest.h"

namespace Lumo {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;
using EventHubTest = RuntimeTest;
using UtilTest = RuntimeTest;

TEST_F(EventHubTest, ListenersRunInOrderPastOneThatThrowsUntilRemoved) {
    std::vector<int> heard;
    // Kept in a variable because removal has to be given the same handler again; the two lambdas
    // below could not be named later.
    const platform::Handler<int> first = [&](int n) { heard.push_back(n); };
    EventDispatcher::AddEventListener<int>(1, first);
    // A listener may ignore the event's arguments. Its exception must stay inside the trigger, or
    // the third listener would miss the 5 and the test would end here.
    EventDispatcher::AddEventListener<int>(1, [] { throw std::runtime_error("broken"); });
    EventDispatcher::AddEventListener<int>(1, [&](int n) { heard.push_back(-n); });

    EventDispatcher::TriggerEvent<int>(1, 5);
    EventDispatcher::RemoveEventListener<int>(1, first);
    EventDispatcher::TriggerEvent<int>(1, 6);
    // An id without listeners is triggered without an error.
    EventDispatcher::TriggerEvent(2);
    EXPECT_THAT(heard, ElementsAre(5, -5, -6));
}

TEST_F(EventHubTest, OtherArgumentsAreRefusedAndChangeNothing) {
    int calls = 0;
    EventDispatcher::AddEventListener(1, [&] { ++calls; });

    EXPECT_THAT([] { EventDispatcher::AddEventListener<float>(1, [](float) {}); },
                ThrowsMessage<EventException>(StartsWith("Try to add not correct event 1. Current type is")));
    EXPECT_THROW(EventDispatcher::RemoveEventListener<float>(1, [](float) {}), EventException);
    EXPECT_THROW(EventDispatcher::TriggerEvent<float>(1, 1), EventException);
    // A single call shows both that the refused listener was not stored and that the refused
    // removal took nothing away.
    EventDispatcher::TriggerEvent(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(EventHubTest, AnIdGoesWithItsLastListenerOrACleanupUnlessPermanent) {
    const platform::Handler<> listener = [] {};
    for (int id : {1, 2, 3}) EventDispatcher::AddEventListener(id, listener);
    EventDispatcher::MarkAsPermanent(1);
    EventDispatcher::MarkAsPermanent(2);
    // Being permanent protects an id from Cleanup but not from losing its last listener. So 2 goes
    // here, 3 goes in the cleanup, and 1 stays.
    EventDispatcher::RemoveEventListener(2, listener);
    EventDispatcher::Cleanup();
    EXPECT_THAT(EventDispatcher::TheRouter(), ElementsAre(testing::Key(1)));
}

TEST_F(UtilTest, DeltasRunEvenlyAfterTheDelayAndAddUp) {
    float sum = 0;
    int completions = 0;
    // The callback gets changes, not values, so they add up to 70 - 10 = 60. With the delay of
    // 0.5, half of the one-second run is over after the first wait, which makes about 30.
    Util::NumberDelta(
        10, 70, 1, [&](float change) { sum += change; }, [&] { ++completions; }, 0.5f);
    // A missing callback must be tolerated for the whole run, which the waits below cover.
    Util::NumberTo(0.0, 1.0, 1, nullptr);
    Wait(1);
    EXPECT_NEAR(sum, 30, 1.1);
    Wait(1);
    EXPECT_FLOAT_EQ(sum, 60);
    EXPECT_EQ(completions, 1);
}

TEST_F(UtilTest, ShufflingTheShortestLists) {
    std::vector<int> none, one{1}, two{1, 2};
    EXPECT_THAT(Util::Shuffle(none), ElementsAre());
    EXPECT_THAT(Util::Shuffle(one), ElementsAre(1));
    EXPECT_THAT(Util::Shuffle(two), ElementsAre(2, 1));
}

}  // namespace
}  // namespace Lumo

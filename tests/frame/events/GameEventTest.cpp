#include "frame/events/GameEventManager.h"
#include "frame/events/GameEventQuorin.h"
#include "support/RuntimeTest.h"

namespace Torvane::SDK {
namespace {

constexpr eventType kKey = eventType::ShowLoading;

/// Adds its letter to a shared trace each time it hears an event.
struct Ear : platform::Object {
    Ear(std::string& trace, char letter) : trace(trace), letter(letter) {}
    void Hear() { trace += letter; }
    GameEventHandler Handler() { return {this, &Ear::Hear}; }

    std::string& trace;
    char letter;
};

auto FailsWith(const char* prefix) {
    return testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(prefix));
}

class EventBus : public RuntimeTest {
protected:
    std::string Heard(GameEventKey key = kKey, const GameEventArgs& args = {}) {
        trace.clear();
        GameEventManager::Dispatch(key, args);
        return trace;
    }

    GameEvent& bus = GameEventManager::Inst();
    std::string trace;
    Ear a{trace, 'a'};
    Ear b{trace, 'b'};
    Ear c{trace, 'c'};
};

TEST_F(EventBus, CallsEachHandlerOnceInItsPlace) {
    enum class Other { SameValue = 4 };
    GameEventManager::AddEvent(kKey, a.Handler());
    GameEventManager::AddEvent(kKey, b.Handler(), true);
    bus.AddEvent(kKey, c.Handler(), false, true);
    bus.AddEvent(kKey, a.Handler(), true, true);

    EXPECT_EQ(Heard(Other::SameValue), "");
    EXPECT_EQ(Heard(), "cab");
    EXPECT_EQ(Heard(), "ca");
}

TEST_F(EventBus, ChangesDuringADispatchCountFromTheNextButAGoneOwnerIsNeverCalled) {
    auto doomed = std::make_unique<Ear>(trace, 'x');
    bus.AddEvent(kKey, [&] {
        bus.RemoveEvent(kKey, a.Handler());
        bus.AddEvent(kKey, b.Handler());
        doomed.reset();
    });
    bus.AddEvent(kKey, a.Handler());
    bus.AddEvent(kKey, doomed->Handler());

    EXPECT_EQ(Heard(), "a");
    EXPECT_EQ(Heard(), "b");
}

TEST_F(EventBus, AFailingHandlerEndsTheDispatchAndIsStillUsedUp) {
    bus.AddEvent(kKey, a.Handler());
    bus.AddEvent(
        kKey, [] { throw std::logic_error("broken"); }, true);
    bus.AddEvent(kKey, b.Handler());

    EXPECT_THAT([&] { Heard(); }, FailsWith("Dispatch Event is error:logic_error: broken"));
    EXPECT_EQ(trace, "a");
    EXPECT_EQ(Heard(), "ab");
}

TEST_F(EventBus, TheFirstArgumentCanCancelTheRest) {
    struct Veto : IGameEventArgs {
        bool IsCancelDefaultAction() const override { return raised; }
        bool raised = false;
    };
    bus.AddEvent(kKey, a.Handler());
    bus.AddEvent(kKey, [](const GameEventArgs& args) { (*args[0].Get<std::shared_ptr<Veto>>())->raised = true; });
    bus.AddEvent(kKey, b.Handler());
    EXPECT_EQ(Heard(kKey, {std::make_shared<Veto>()}), "a");
}

TEST(GameEventArgs, AreReadLoosely) {
    using Map = std::map<std::string, std::string>;
    const GameEventArgs args{true, "12", 3.0, 0.1f, Map{{"k", "v"}}, std::optional<Map>()};
    EXPECT_TRUE(args[0].AsBool());
    EXPECT_EQ(args[1].AsInt(), 12);
    EXPECT_EQ(args[2].Text(), "3");
    EXPECT_EQ(args[3].Text(), "0.1");
    EXPECT_EQ(args[4].Get<Map>()->at("k"), "v");
    EXPECT_EQ(args[1].Get<Map>(), nullptr);
    EXPECT_TRUE(args[5].IsAbsent());
    EXPECT_EQ(args[6].AsInt(10), 10);
}

TEST_F(EventBus, AComponentRunsItsQueueNewestFirstInBoundedPortions) {
    auto* table = platform::Node::Create("widget")->Add<GameEventQuorin>();
    std::vector<int> ran;
    table->AddEvent(kKey, [&](const GameEventArgs& args) { ran.push_back(args[0].AsInt()); });
    for (int i = 1; i <= 600; ++i) table->DispatchAsyncEvent(kKey, {i});

    table->UpdateEvent();
    ASSERT_EQ(ran.size(), 501u);
    EXPECT_EQ(ran.front(), 600);
    table->UpdateEvent();
    EXPECT_EQ(ran.back(), 1);
}

TEST_F(EventBus, ADisposedTableRefusesEverythingAlsoMidDispatch) {
    auto* table = platform::Node::Create("widget")->Add<GameEventQuorin>();
    table->AddEvent(kKey, [&] { table->Dispose(); });
    table->AddEvent(kKey, a.Handler());

    EXPECT_THAT([&] { table->DispatchEvent(kKey); }, FailsWith("Dispatch Event is error:"));
    EXPECT_THAT([&] { table->AddEvent(kKey, b.Handler()); }, FailsWith("Add event error:"));
    EXPECT_THAT([&] { table->UpdateEvent(); }, FailsWith("update event is error:"));
    EXPECT_TRUE(table->IsDispose());
    EXPECT_EQ(trace, "");
}

}  // namespace
}  // namespace Torvane::SDK

/*
 * Checks how long components, delays, routines, signal handlers and web answers live, and in which
 * order they run. A `Witness` writes a word into the fixture's `notes` at each turn of its life,
 * and the tests compare that list after stepping the runtime by frames or seconds. Work started
 * through a component belongs to it and ends with it, while work given to the scheduler directly
 * has no such owner.
 */
#include "platform/scene/Scene.h"
#include "platform/storage/Prefs.h"
#include "platform/web/WebClient.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

class Witness : public Component {
public:
    // Keeps a reference, not a copy, so the list has to outlive the component.
    explicit Witness(Notes& notes) : m_notes(notes) {}

    void Note() { m_notes.emplace_back("noted"); }

    // Writes its first number during `Run` itself, before any frame passes, then one more per
    // second. After the last wait it throws: `Count(1)` notes "0" and fails one second later.
    Routine Count(int times) {
        const auto held = std::make_shared<int>();  // leaks if an abandoned routine is not unwound
        for (int i = 0; i < times; ++i) {
            m_notes.push_back(std::to_string(i));
            co_await Seconds(1);
        }
        throw std::runtime_error("counted out");
    }

protected:
    void Awake() override { m_notes.emplace_back("awake"); }
    void OnEnable() override { m_notes.emplace_back("enable"); }
    void Start() override { m_notes.emplace_back("start"); }
    void OnDisable() override { m_notes.emplace_back("disable"); }
    void OnDestroy() override { m_notes.emplace_back("destroy"); }

private:
    Notes& m_notes;
};

class Lifetime : public RuntimeTest {
protected:
    Witness* Started() {
        auto* witness = Node::Create("node")->Add<Witness>(notes);
        // The frame lets `Start` run, and clearing the list afterwards means tests see only what
        // they cause themselves.
        Step();
        notes.clear();
        return witness;
    }

    Notes notes;
};

TEST_F(Lifetime, AComponentWakesOnceWhenFirstActiveAndHearsOfItsEndAfterTheFrame) {
    Node* parent = Node::Create("parent");
    parent->SetActive(false);
    const Ref<Witness> witness = Node::Create("child", parent)->Add<Witness>(notes);
    Step();
    EXPECT_THAT(notes, IsEmpty());

    parent->SetActive(true);
    Step();
    // Both changes fall between two frames and are still heard one by one. Waking and starting are
    // not repeated.
    parent->SetActive(false);
    parent->SetActive(true);
    Step();
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("awake", "enable", "start", "disable", "enable"));

    // After `Destroy` the `Ref` is empty at once, yet the object lives on until the frame ends.
    // The bare pointer may therefore be used up to the next `Step` and not after it. No "disable"
    // is heard on this way out.
    Witness* bare = witness;
    parent->Destroy();
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->Note(), std::logic_error);
    bare->Note();
    Step();
    EXPECT_THAT(notes, ElementsAre("noted", "destroy"));
    EXPECT_EQ(TheScene().NodeCount(), 0);
}

TEST_F(Lifetime, NothingRunsForADestroyedOwner) {
    Witness* witness = Started();
    Signal<int> signal;
    signal.Add(witness, &Witness::Note);
    const Action bound = witness->Bind(&Witness::Note);
    witness->After(Seconds(0.5), [witness] { witness->Note(); });
    witness->Run(witness->Count(3));

    witness->GetNode()->Destroy();
    Wait(2);
    // `Note` takes no parameter, so the signal's argument is simply dropped for such a handler.
    signal(1);
    bound();
    EXPECT_THAT(notes, ElementsAre("0", "destroy"));
    EXPECT_TRUE(signal.IsEmpty());
}

TEST_F(Lifetime, DeactivatingEndsDelaysAndRoutinesForGood) {
    Witness* witness = Started();
    witness->After(RealSeconds(0.5), [witness] { witness->Note(); });
    witness->Run(witness->Count(3));
    witness->GetNode()->SetActive(false);
    witness->GetNode()->SetActive(true);
    // Five seconds would cover the delay and the whole count, so being active again does not bring
    // either back.
    Wait(5);
    EXPECT_THAT(notes, ElementsAre("0", "disable", "enable"));
}

TEST_F(Lifetime, HandlersAreTheSameByObjectAndMethod) {
    Witness* first = Started();
    Witness* second = Started();
    Signal<> signal;
    signal.Add(first, &Witness::Note);
    EXPECT_TRUE(signal.Contains({first, &Witness::Note}));
    EXPECT_FALSE(signal.Contains({second, &Witness::Note}));
    EXPECT_FALSE(signal.Contains({first, &Witness::CancelJobs}));
    // The handler is built afresh here; it is found by its object and method, not by identity.
    signal.Remove({first, &Witness::Note});
    EXPECT_TRUE(signal.IsEmpty());
}

TEST_F(Lifetime, AnEscapingErrorEndsItsOwnStepOnly) {
    Witness* witness = Started();
    witness->Run(witness->Count(1));
    witness->After(Seconds(1), [] { throw std::runtime_error("late"); });
    witness->After(Seconds(1), [witness] { witness->Note(); });
    Wait(1);
    EXPECT_THAT(notes, ElementsAre("0", "noted"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("counted out"), HasSubstr("late")));
}

TEST_F(Lifetime, APauseStopsGameTimeAndHoldsWhatFallsDue) {
    TheScheduler().After(Seconds(1), [&] { notes.emplace_back("game"); });
    TheScheduler().After(RealSeconds(1), [&] { notes.emplace_back("real"); });
    TheWeb().Send({}, [&](const WebResponse&) { notes.emplace_back("answer"); });

    runtime->Pause(PauseCause::Covered);
    runtime->Pause(PauseCause::Minimised);
    Wait(2);
    // One cause is still in force, so the runtime stays paused; it runs again only once both are
    // lifted.
    runtime->Resume(PauseCause::Covered);
    Wait(2);
    EXPECT_THAT(notes, IsEmpty());

    runtime->Resume(PauseCause::Minimised);
    // At 60 frames a second, 59 frames fall just short of the game delay's second. The real delay
    // is already over, because the four seconds of pause counted for it.
    Step(59);
    EXPECT_THAT(notes, ElementsAre("answer", "real"));
    Step();
    EXPECT_THAT(notes, ElementsAre("answer", "real", "game"));
}

TEST_F(Lifetime, ARestartKeepsTheStoreAndNothingElse) {
    Witness* witness = Started();
    witness->Run(witness->Count(3));
    TheWeb().Send({}, [&](const WebResponse&) { notes.emplace_back("answer"); });
    Slot<Notes>().emplace_back("state");
    ThePrefs().SetInt("kept", 7);
    const auto firstDraw = TheRandom().Next();

    Restart();
    Wait(2);
    // The list belongs to the fixture and so outlives the restart. It holds neither "destroy" nor
    // "1": the old component is dropped without a word and its routine does not go on.
    EXPECT_THAT(notes, ElementsAre("0"));
    EXPECT_THAT(Slot<Notes>(), IsEmpty());
    EXPECT_EQ(ThePrefs().GetInt("kept"), 7);
    // The generator starts over from the same seed, so the first draw of the new run repeats that
    // of the old one.
    EXPECT_EQ(TheRandom().Next(), firstDraw);
}

}  // namespace
}  // namespace platform

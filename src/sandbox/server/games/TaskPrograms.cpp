#include "sandbox/server/Catalog.h"
#include "sandbox/server/Words.h"
#include "sandbox/server/games/LevelGifts.h"

// Only what the game screen offers is asked for. The board's chests, its gun and its score report to no program.
namespace sandbox {
namespace {

/// The first launch belongs to the novice program and the tutorial.
constexpr int kGiftFromSignIn = 2;
/// The contribution that a task shows, for each unit of its hidden value.
constexpr int kShownPerValue = 5;

/// The titles are written in the language of the strategy request.
struct Tasks {
    const std::string& language;

    Json operator()(const char* id, const char* title, int target) const {
        return Json::Object({{"id", id}, {"title", Say(language, title)}, {"target", target}});
    }
};

Json Worth(int cents, Json task) {
    task.Set("value", Amount::Cents(cents).ToNumber());
    task.Set("displayValue", Amount::Cents(cents * kShownPerValue).ToNumber());
    return task;
}

/// All are needed for the withdrawal, so none depends on another day or another app.
Json NoviceTasks(const Audience& audience) {
    const Tasks Task{audience.language};
    return Json::Array({Task("Login", "Sign in", 1), Task("Wheel", "Spin the wheel", 1),
                        Task("Scratch", "Scratch a card", 1), Task("Slots", "Play the slots", 2)});
}

/// A dollar makes a core user: two full days and a third sign-in reach it, signing in alone does not.
Json GiftTasks(const Audience& audience) {
    const Tasks Task{audience.language};
    return Json::Array({Worth(5, Task("Login", "Sign in today", 1)), Worth(10, Task("Wheel", "Spin the wheel", 2)),
                        Worth(10, Task("Scratch", "Scratch cards", 2)), Worth(10, Task("Slots", "Play the slots", 2)),
                        Worth(12, Task("Share", "Invite a friend", 1)),
                        Worth(10, Task("ActiveDay", "Play on 3 days", 3))});
}

}  // namespace

void AddTaskPrograms(Catalog& catalog) {
    catalog.SetStrategyField("cashout", "common",
                             [](const Audience& audience) { return NoviceTasks(audience).Dump(); });
    catalog.SetStrategyField("cashout", "common_threedays", [](const Audience& audience) {
        return audience.signIns >= kGiftFromSignIn ? GiftTasks(audience).Dump() : "";
    });
    const std::vector<LevelGifts::Gift> wheelAward = {{1, Reward::Cents(50)}};
    catalog.AddGame("grading__3DayCountdown", std::make_shared<LevelGifts>(wheelAward, /*doubled=*/0));
}

}  // namespace sandbox

#pragma once

#include "core/facade/TvSDK.h"
#include "sandbox/server/games/Game.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"

/// A chest game whose every answer the test decides. It has no limits until the test gives it some.
struct FixedChest final : sandbox::Game {
    FixedChest() { block.pacing.enabled = false; }

    sandbox::GameBlock Begin(sandbox::Play& play) const override {
        sandbox::GameBlock next = block;
        next.preAward = prize;
        next.extensions.Set(play.code, play.DailyLimitJson(mostPerDay));
        return next;
    }

    sandbox::GameBlock End(sandbox::Play& play) const override {
        play.CountPlay(mostPerDay);
        sandbox::GameBlock next = Begin(play);
        next.level = play.PlaysToday();
        next.rewards = {prize};
        return next;
    }

    sandbox::GameBlock block;
    sandbox::Reward prize = sandbox::Reward::Cents(42);
    int mostPerDay = 100;
};

/// The game codes of the four chest entrances.
inline constexpr const char* kChestEntranceCodes[] = {"plumplum", "plumplum__floatinggift", "plumplum__pass",
                                                      "plumplum__autogame"};

/// The app with `chest` behind all four entrances.
class ChestTest : public GameTest {
protected:
    ChestTest() {
        for (const char* code : kChestEntranceCodes) Server().SetGame(code, chest);
    }

    void Start() {
        LaunchToBoard();
        Wait(1);
        events.emplace();
    }

    /// Through the automatic chest, which must be free.
    void ReachResult() {
        Open("PopGame");
        TapWhenReady("btn_free");
        WaitFor("BoxSettleView");
        Wait(0.5);
    }

    /// The events since it was last asked that begin so.
    std::vector<std::string> Events(std::string_view prefix) {
        std::vector<std::string> tracked = events->Take();
        std::erase_if(tracked, [&](const std::string& event) { return !event.starts_with(prefix); });
        return tracked;
    }

    double Cash() { return Server().Balance(sandbox::Currency::Cash); }
    int Videos() { return GetDevice().GetJournal().videos; }
    int Interstitials() { return GetDevice().GetJournal().interstitials; }

    std::shared_ptr<FixedChest> chest = std::make_shared<FixedChest>();
    std::optional<EventRecorder> events;
};

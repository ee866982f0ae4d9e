/*
 * Offers a seven-day check-in calendar and a limited number of achievement awards a day. Both
 * count the play first and build the answer through Begin afterwards, so the level they report
 * includes the play just made.
 */
#include "sandbox/server/games/Game.h"

namespace sandbox {
namespace {

/// In tens of cents, since the calendar shows one decimal.
constexpr int kCentsOfDay[] = {20, 30, 40, 50, 60, 80, 150};
constexpr int kDays = std::size(kCentsOfDay);

/// One claim a day, seven in all. A day that is missed does not break the run.
class CheckInGame final : public Game {
public:
    GameBlock Begin(Play& play) const override {
        std::vector<Reward> awards;
        for (const int cents : kCentsOfDay) awards.push_back(Reward::Cents(cents));

        GameBlock block;
        block.total = kDays;
        block.level = DaysClaimed(play);
        // With two days claimed and none today, the answer says day 3 and unclaimed; after the
        // claim it says day 3 and claimed. Once all seven are done, it stays at day 7 and claimed.
        const bool claimed = play.PlaysToday() > 0 || block.level >= kDays;
        block.extensions.Set("checkin", Json::Object({{"today", claimed ? block.level : block.level + 1},
                                                      {"check", claimed ? 1 : 0},
                                                      {"awards", RewardsJson(awards)}}));
        return block;
    }

    GameBlock End(Play& play) const override {
        const bool claimedToday = play.PlaysToday() > 0;
        // A repeat on the day of the seventh claim must pass this check, because it is answered
        // again and not refused.
        if (!claimedToday && DaysClaimed(play) >= kDays) {
            throw Refusal(ErrorCode::LimitReached, "all seven days are claimed");
        }
        if (!claimedToday) play.CountPlay(1);
        GameBlock block = Begin(play);
        block.paidBefore = claimedToday;
        // The level is at least 1 here, as today's claim has been counted. The third claim reads
        // index 2 and gives 40 cents.
        block.rewards = {Reward::Cents(kCentsOfDay[block.level - 1])};
        // The other days are doubled in the calendar itself.
        if (block.level == kDays) block.doubled = 1;
        return block;
    }

private:
    // Reads the lifetime counter that CountPlay raises, so the name must stay the same as the one
    // used there.
    static int DaysClaimed(const Play& play) { return static_cast<int>(play.account.Number(play.Key("plays"))); }
};

class AchievementGame final : public Game {
public:
    GameBlock Begin(Play& play) const override {
        GameBlock block;
        block.total = kAwardsPerDay;
        block.level = play.PlaysToday();
        const Json points = Json::Array({1000, 5000, 20000, 50000, 100000});
        block.extensions.Set("achievement", Json::Object({{"cash", 1}, {"multiple", 2}, {"points", points}}));
        return block;
    }

    GameBlock End(Play& play) const override {
        play.CountPlay(kAwardsPerDay);
        GameBlock block = Begin(play);
        block.doubled = 1;
        // A missing or different value draws 20 to 50 cents; 1 gives a fixed 100 without a draw.
        block.rewards = {Reward::Cents(play.Extra("lasted").AsInt() == 1 ? 100 : play.dice.Between(20, 50))};
        return block;
    }

private:
    static constexpr int kAwardsPerDay = 20;
};

}  // namespace

void AddMilestoneGames(Catalog& catalog) {
    catalog.AddGame("checkin", std::make_shared<CheckInGame>());
    catalog.AddGame("achievement", std::make_shared<AchievementGame>());
}

}  // namespace sandbox

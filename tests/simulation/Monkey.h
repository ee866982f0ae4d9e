#pragma once

#include "simulation/Hand.h"

namespace simulation {

/// A player without a plan, on a phone that is put down, left for days and switched off at any moment.
class Monkey {
public:
    /// `beforeExit` is called while the run that is about to end is still there.
    Monkey(app::Driver& driver, Hand& hand, Diary& diary, std::uint64_t seed, platform::Action beforeExit);

    /// Does one thing, and then waits for anything from a frame to a few seconds.
    void Act();

private:
    void Play();
    void Tap();
    void Drum();
    void TapAnywhere();
    void Rub();
    void Open();
    void Idle();
    void PutDown();
    void Restart();
    void Kill();
    void SkipTime();

    app::Driver& m_driver;
    Hand& m_hand;
    Diary& m_diary;
    Dice m_dice;
    platform::Action m_beforeExit;
};

}  // namespace simulation

/*
 * A seed becomes a phone, a starting hour, balances and a row of faults and acts, and the same
 * seed gives the same draws again. Each round plays under changing faults, stops them, and then
 * checks that the app recovers and agrees with the ledger. A broken check arrives as an exception,
 * which the test turns into a failure with the diary's latest entries and a command for the
 * replay.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/log/Log.h"
#include "simulation/Invariants.h"
#include "simulation/Monkey.h"
#include "support/TempFolder.h"

namespace simulation {
namespace {

using platform::PlatformKind;

constexpr std::int64_t kStart = 1'768'478'400'000;
// 86,400,000 fits an int, so the dice can draw the start of a run from a whole day.
constexpr int kMillisecondsPerDay = 24 * 60 * 60 * 1000;
constexpr int kUsualMinutes = 4;

// Nothing when the variable is not set; a value that does not begin with a number makes std::stoi
// throw.
std::optional<int> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional(std::stoi(value)) : std::nullopt;
}

/// One player's life on one phone, all of it drawn from the seed: spells of faults, and the checks after each.
class Simulation : public testing::TestWithParam<int> {
protected:
    Simulation() {
        // In place before the first launch, so that the app starts with the faults as its web
        // client.
        m_driver.GetEnvironment().web = m_faults;
        m_driver.Server().SetBalance(sandbox::Currency::Cash, m_dice.Chance(0.5) ? 0 : m_dice.Below(1, 2000));
        m_driver.Server().SetBalance(sandbox::Currency::Coins, m_dice.Chance(0.5) ? 0 : m_dice.Below(1, 50'000'000));
    }

    void Live(double seconds) {
        // Some lives begin with faults already at the first sign-in.
        if (m_dice.Chance(0.3)) m_faults->Change();
        m_driver.Launch();
        // Looked at only between rounds, so a life runs on past its time until the round's checks
        // are done.
        while (m_driver.SecondsStepped() < seconds) {
            for (int spells = m_dice.Below(1, 5); spells > 0; --spells) PlayUnderFaults(m_dice.Between(5, 60));
            // The checks below need a network without faults, and the balances need the open board
            // that the first of them leaves.
            m_faults->Stop();
            m_invariants.PlayerGetsBackToAWholeBoard();
            m_invariants.ShownBalancesAreTheLedgers();
            m_invariants.LedgerFollowsDecisions();
            if (m_dice.Chance(0.3)) m_invariants.SignInShowsTheLedger();
        }
        // Whatever the dice said in the last round, each life ends with a restart compared with
        // the ledger.
        m_invariants.SignInShowsTheLedger();
        m_invariants.LedgerFollowsDecisions();
        Invariants::NoErrorEscaped();
    }

    void PlayUnderFaults(double seconds) {
        constexpr double kFrameRates[] = {60, 60, 30, 30, 20, 12};
        m_driver.SetFrameSeconds(1 / m_dice.OneOf(kFrameRates));
        m_faults->Change();
        for (const double end = m_driver.SecondsStepped() + seconds; m_driver.SecondsStepped() < end;) {
            // One act in ten is a check that taps for itself, while the faults are at work.
            m_dice.Chance(0.1) ? m_invariants.TapsSendNoSecondRequest() : m_monkey.Act();
            Invariants::NoErrorEscaped();
        }
    }

    app::Options DrawPhone() {
        constexpr PlatformKind kKinds[] = {PlatformKind::Android, PlatformKind::Android, PlatformKind::Android,
                                           PlatformKind::IPhone,  PlatformKind::Desktop, PlatformKind::Editor};
        return {.dataDir = m_folder.Path(),
                .platform = m_dice.OneOf(kKinds),
                .language = m_dice.Chance(0.3) ? "id" : "en",
                .seed = m_dice.Next()};
    }

    // Declared first, so it is there before the other members are built and until they are gone.
    platform::LogListener m_silence{[](platform::LogLevel, std::string_view) {},
                                    platform::LogListener::Console::Silence};
    TempFolder m_folder;
    // Members are initialised in the order of declaration, and most of those below draw from these
    // dice. Moving one, or adding a draw, changes what every seed stands for. The driver also
    // needs the folder above.
    Dice m_dice{static_cast<std::uint64_t>(GetParam())};
    std::int64_t m_start = kStart + m_dice.Below(0, kMillisecondsPerDay);
    app::Driver m_driver{DrawPhone(), m_start};
    Diary m_diary{m_driver, Variable("LUMO_SEED").has_value()};
    std::shared_ptr<Faults> m_faults = std::make_shared<Faults>(m_driver, m_diary, m_dice.Next());
    Hand m_hand{m_driver, m_diary, m_dice.Next()};
    Monkey m_monkey{m_driver, m_hand, m_diary, m_dice.Next(), &Invariants::NoErrorEscaped};
    Invariants m_invariants{m_driver, m_hand, *m_faults, m_diary};
};

TEST_P(Simulation, KeepsItsInvariants) {
    const int minutes = Variable("LUMO_MINUTES").value_or(kUsualMinutes);
    try {
        Live(minutes * 60);
        fmt::print("played {:.0f} s\n", m_driver.SecondsStepped());
    } catch (const std::exception& error) {
        // The picture is taken here, while the app still shows the state that failed.
        if (const char* picture = std::getenv("LUMO_SHOT")) m_driver.Shot(picture);
        FAIL() << m_diary.Latest()
               << fmt::format("broken: {}\nreplay: tools/simulate {} {} {}", error.what(), minutes, GetParam(),
                              GetParam());
    }
}

std::vector<int> Seeds() {
    const std::optional<int> chosen = Variable("LUMO_SEED");
    return chosen ? std::vector{*chosen} : std::vector{1, 2, 3, 4, 5, 6};
}

// Names each test by its seed and not by its index, so seed 3 ends in /3.
INSTANTIATE_TEST_SUITE_P(Seed, Simulation, testing::ValuesIn(Seeds()), testing::PrintToStringParamName());

}  // namespace
}  // namespace simulation

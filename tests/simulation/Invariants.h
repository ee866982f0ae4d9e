#pragma once

#include "simulation/Faults.h"
#include "simulation/Hand.h"

namespace simulation {

/// What must hold whatever was done before. Each check throws, saying what is wrong. Crashes and leaks are left to the
/// sanitizers.
class Invariants {
public:
    Invariants(app::Driver& driver, Hand& hand, Faults& faults, Diary& diary)
        : m_driver(driver), m_hand(hand), m_faults(faults), m_diary(diary) {}

    static void NoErrorEscaped();
    /// Stalls the network, taps some control, and goes on tapping it if that sent a request.
    void TapsSendNoSecondRequest();
    /// Taps its way out of whatever is open. The faults must have stopped.
    void PlayerGetsBackToAWholeBoard();
    /// Restarts the app. The faults must have stopped.
    void SignInShowsTheLedger();
    /// After an answer that told the balances, and no loss since, the client knows and shows the ledger's.
    void ShownBalancesAreTheLedgers();
    /// The server did each withdrawal, double and claim at most once for each time that the player meant it, however
    /// late its answer came.
    void LedgerFollowsDecisions();

private:
    void CompareBalances();
    /// Of the requests after `last`.
    std::vector<std::string> UnansweredAfter(Faults::Id last) const;

    app::Driver& m_driver;
    Hand& m_hand;
    Faults& m_faults;
    Diary& m_diary;
};

}  // namespace simulation

#pragma once

#include <map>
#include <memory>
#include <set>

#include "simulation/Diary.h"
#include "simulation/Dice.h"

namespace simulation {

/// Stands between the app and the driver's network, and draws the fate of each request. It also spoils the ads.
class Faults final : public platform::WebClient {
public:
    Faults(app::Driver& driver, Diary& diary, std::uint64_t seed);

    /// Draws how bad the network and the ads are from now on.
    void Change();
    void Stop();
    /// Every answer to a request that is sent from now on takes that long, and is sound. Lasts until it is set to 0.
    void Stall(double seconds) { m_stall = seconds; }

    /// What the unanswered requests ask for, oldest first. Reports and pictures, which nobody waits for, are left out.
    const std::map<Id, std::string>& Unanswered() const { return m_unanswered; }

    /// Of the requests that move money once for each time that the player means them: withdrawals, doubles and claims.
    struct Tally {
        /// What the player meant: the repeat of a request whose answer never came, within the day that the server keeps
        /// answers for, is the same decision; so is one after a restart, which the client cannot know for a repeat.
        int decisions = 0;
        /// The "rid" of each that the server did.
        std::set<std::string> done;
    };
    /// By family.
    const std::map<std::string, Tally>& Tallies() const { return m_tallies; }
    /// Whether the client can know the balances that the ledger holds: no answer was spoilt since it signed in, and an
    /// answer told it all its balances, to a request sent after any that the server did whose answer was lost.
    bool ToldTheBalances() const { return m_toldTheBalances && !m_spoiltInThisRun; }
    Id LastId() const { return m_lastId; }

    Id Send(platform::WebRequest request, Done done) override;
    void Abort(Id id) override;
    void Poll() override { m_web->Poll(); }
    bool Reachable() const override { return m_web->Reachable(); }
    std::size_t Pending() const override { return m_web->Pending(); }

private:
    /// Each the share of the requests that it befalls.
    struct Weather {
        double failed = 0;
        double damaged = 0;
        double delayed = 0;
    };

    /// A request that no answer has reached, as the client knows it: by method, path and body.
    struct Lost {
        std::string game;
        std::int64_t atMilliseconds = 0;
    };

    sandbox::Script FateOf(const std::string& errand, const std::string& rid);
    /// Counts the decision that the request stands for, and hears whether the server did it.
    sandbox::Script Tallied(const platform::WebRequest& request, sandbox::Script fate);
    void NoteAnswer(Id id, const platform::WebRequest& request, const platform::WebResponse& response);
    sandbox::Script Failure(const std::string& errand);
    sandbox::Script Damaged(const std::string& errand, const std::string& rid);

    app::Driver& m_driver;
    Diary& m_diary;
    Dice m_dice;
    std::shared_ptr<platform::WebClient> m_web;
    Weather m_weather;
    double m_stall = 0;
    std::map<Id, std::string> m_unanswered;
    Id m_lastId = 0;
    std::map<std::string, Tally> m_tallies;
    std::map<std::string, Lost> m_lost;
    std::map<Id, platform::WebRequest> m_awaited;
    /// The "rid" of each request that the server did, and of each whose answer was spoilt on the way.
    std::set<std::string> m_done;
    std::set<std::string> m_spoilt;
    bool m_toldTheBalances = false;
    bool m_spoiltInThisRun = false;
    /// The latest request whose answer left the balances unknown.
    Id m_unknownSince = 0;
};

}  // namespace simulation

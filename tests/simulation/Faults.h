#pragma once

#include <map>
#include <memory>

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

    sandbox::Script FateOf(const std::string& errand);
    sandbox::Script Failure(const std::string& errand);
    sandbox::Script Damaged(const std::string& errand);

    app::Driver& m_driver;
    Diary& m_diary;
    Dice m_dice;
    std::shared_ptr<platform::WebClient> m_web;
    Weather m_weather;
    double m_stall = 0;
    std::map<Id, std::string> m_unanswered;
    Id m_lastId = 0;
};

}  // namespace simulation

#pragma once

#include <cstdint>
#include <memory>

#include "platform/runtime/Environment.h"
#include "sandbox/device/PhoneState.h"

namespace sandbox {

/// A make-believe phone with its ad network, attribution, push and other apps. It outlives restarts of the runtime.
class Device {
public:
    /// The seed gives the phone's ids to a data folder that has none yet.
    explicit Device(std::uint64_t seed = 0, AdMode mode = AdMode::Interactive);

    /// Fills in the bridge and the ad, attribution, push, share, haptic and address services.
    void Equip(platform::Environment& environment) const;

    void SetAdMode(AdMode mode) { m_state->switches.adMode = mode; }
    void SetMessagingAppInstalled(bool installed);
    Switches& GetSwitches() { return m_state->switches; }

    Journal& GetJournal() { return m_state->journal; }
    std::vector<Journal::Event> EventsNamed(std::string_view name) const;
    // The ad network is never told a placement, so these two read them from the events that the app sent.
    std::vector<std::string> PlacementsRequested() const;
    std::vector<std::string> PlacementsShown() const;

private:
    std::uint64_t m_seed;
    std::shared_ptr<PhoneState> m_state = std::make_shared<PhoneState>();
};

/// Puts the "Play money" mark over everything for the rest of the current run.
void ShowPlayMoneyMark();

}  // namespace sandbox

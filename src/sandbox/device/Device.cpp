/*
 * Assembles the simulated phone and answers questions about what happened on it. Equip fills an
 * environment with services, most of which share one state: they follow its switches and write to
 * its journal. The query methods filter that journal by event name and read single values out of
 * the matches.
 */
#include "sandbox/device/Device.h"

#include "platform/json/Json.h"
#include "platform/resources/Templates.h"
#include "sandbox/device/Ads.h"
#include "sandbox/device/NativeSide.h"
#include "sandbox/device/StandIns.h"

namespace sandbox {
namespace {

std::string ValueOf(const Journal::Event& event, const std::string& key) {
    const auto found = event.values.find(key);
    // A missing key reads as an empty string, so callers need no check of their own.
    return found == event.values.end() ? std::string() : found->second;
}

std::string PlacementOf(const Journal::Event& event) {
    // The placement sits inside JSON text that is itself a value of the event. Text that does not
    // parse is replaced by a null value before the lookup.
    return platform::Json::Parse(ValueOf(event, "event_info")).value_or(nullptr)["ad_scene_id"].Text();
}

}  // namespace

// Names must match exactly, in lower case. Any other gives no mode, which leaves the choice of a
// fallback to the caller.
std::optional<AdMode> ParseAdMode(std::string_view name) {
    if (name == "interactive") return AdMode::Interactive;
    if (name == "reward") return AdMode::Reward;
    if (name == "early") return AdMode::Early;
    if (name == "fail") return AdMode::Fail;
    if (name == "none") return AdMode::None;
    return std::nullopt;
}

Device::Device(std::uint64_t seed, AdMode mode) : m_seed(seed) {
    SetAdMode(mode);
}

void Device::Equip(platform::Environment& environment) const {
    // Each call makes new services on the same state, so two environments equipped by one device
    // share its switches and journal. The seed goes to the native side alone.
    environment.bridge = std::make_shared<NativeSide>(m_state, m_seed);
    environment.ads = std::make_shared<Ads>(m_state);
    environment.attribution = std::make_shared<Attribution>(m_state);
    environment.push = std::make_shared<Push>();
    environment.share = std::make_shared<Sharing>(m_state);
    environment.haptics = std::make_shared<Vibration>(m_state);
    environment.addresses = std::make_shared<Browser>(m_state);
}

void Device::SetMessagingAppInstalled(bool installed) {
    if (installed) {
        GetSwitches().installedApps.insert(Switches::kMessagingApp);
    } else {
        GetSwitches().installedApps.erase(Switches::kMessagingApp);
    }
}

// Returns copies in the order of the journal, so the result stays valid when more events are
// recorded.
std::vector<Journal::Event> Device::EventsNamed(std::string_view name) const {
    std::vector<Journal::Event> events;
    for (const Journal::Event& event : m_state->journal.events) {
        if (event.name == name) events.push_back(event);
    }
    return events;
}

std::vector<std::string> Device::PlacementsRequested() const {
    std::vector<std::string> placements;
    // One entry for each event: a placement requested twice is listed twice.
    for (const Journal::Event& event : EventsNamed("ad_touch_off")) placements.push_back(PlacementOf(event));
    return placements;
}

std::vector<std::string> Device::PlacementsShown() const {
    std::vector<std::string> placements;
    for (const Journal::Event& event : EventsNamed("ad_show_complete")) {
        // Event values are text, so the status is compared with "1" as a string. An event with
        // another status, or with none, is left out.
        if (ValueOf(event, "event_status") == "1") placements.push_back(PlacementOf(event));
    }
    return placements;
}

void ShowPlayMoneyMark() {
    platform::TheTemplates().Instantiate("Sandbox/PlayMoney");
}

}  // namespace sandbox

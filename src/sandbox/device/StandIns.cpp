/*
 * Plays the attribution, push, share and browser services with delayed answers and sheets. What
 * the app did goes to the journal in the shared PhoneState, while the conversion callback and the
 * link id lie in a Slot and last one run. Init has to hand over its callback before the delay of
 * Start is over, and SetInviteLinkId has to come before MakeInviteLink.
 */
#include "sandbox/device/StandIns.h"

#include "platform/runtime/Runtime.h"
#include "platform/web/Url.h"
#include "sandbox/device/Sheet.h"

namespace sandbox {

using namespace platform;

namespace {

constexpr double kConversionSeconds = 0.3;
constexpr double kLinkSeconds = 0.1;
/// A long evening's play must not fill the memory.
constexpr std::size_t kEventsKept = 10'000;

/// What the attribution service forgets when the app ends.
struct AttributionSession {
    AttributionService::Answer onConversion;
    std::string oneLinkId;
};

}  // namespace

void Attribution::Init(const std::string&, const std::string&, Answer onConversion) {
    Slot<AttributionSession>().onConversion = std::move(onConversion);
}

void Attribution::Start() {
    TheScheduler().After(RealSeconds(kConversionSeconds), [this] {
        // The callback and the switches are read when the delay ends, so a switch changed within
        // those 0.3 seconds still shapes the answer.
        const Answer answer = Slot<AttributionSession>().onConversion;
        const Switches& switches = m_state->switches;
        if (!switches.conversionError.empty()) {
            Call(answer, "", switches.conversionError);
        } else if (!switches.conversionData.empty()) {
            Call(answer, switches.conversionData, "");
        }
    });
}

void Attribution::SendEvent(const std::string& name, const Values& values) {
    auto& events = m_state->journal.events;
    // At 10,000 events the oldest 5,000 go in one sweep, so the costly shift comes once in 5,000
    // events and not with each. Positions in the list do not hold across it.
    if (events.size() == kEventsKept) events.erase(events.begin(), events.begin() + kEventsKept / 2);
    events.push_back({name, values});
}

void Attribution::SetInviteLinkId(const std::string& oneLinkId) {
    Slot<AttributionSession>().oneLinkId = oneLinkId;
}

void Attribution::MakeInviteLink(const Values& parameters, Answer onLink) {
    std::string link = "https://invite.lumo.example/" + EscapePathSegment(Slot<AttributionSession>().oneLinkId);
    char separator = '?';
    for (const auto& [name, value] : parameters) {
        // The exchange yields '?' the first time and '&' afterwards, so a=1 and b=2 become
        // "?a=1&b=2". Without parameters there is no question mark.
        link += std::exchange(separator, '&') + FormEncode(name) + '=' + FormEncode(value);
    }
    TheScheduler().After(RealSeconds(kLinkSeconds), [link, onLink = std::move(onLink)] { Call(onLink, link, ""); });
}

void Push::CheckDependencies(Checked onChecked) {
    TheScheduler().After(NextFrame(), [this, onChecked = std::move(onChecked)] {
        // The check is answered before the token goes out, so whatever onChecked sets up is in
        // place by then.
        Call(onChecked, true, "Available");
        tokenReceived("sandbox-push-token");
    });
}

void Sharing::Share(const ShareContent& content, Done done) {
    // Recorded on request, so a share that is called off afterwards is in the journal too.
    m_state->journal.shares.push_back(content);
    Sheet::Page page{.title = Translate("sandbox.share"),
                     .picture = "Sandbox/Share",
                     .heading = content.subject,
                     .body = content.text,
                     .action = Translate("sandbox.share")};
    page.onClosed = [done = std::move(done)](bool shared) { Call(done, shared, shared ? "sandbox" : ""); };
    Sheet::Present(std::move(page), m_state->switches.adMode);
}

bool Browser::OpenWebAddress(const std::string& address) {
    m_state->journal.addresses.push_back(address);
    Sheet::Present({.title = Translate("sandbox.browserTitle"),
                    .picture = "Sandbox/Browser",
                    .heading = Translate("sandbox.browserHeading"),
                    .body = address},
                   m_state->switches.adMode);
    // The answer is given at once; the sheet opens with the next frame at the earliest.
    return true;
}

}  // namespace sandbox

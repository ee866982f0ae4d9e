#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ShareService.h"

namespace sandbox {

/// What an ad does by itself. In all modes but the first, every sheet closes after a second.
enum class AdMode {
    Interactive,  ///< waits for the player
    Reward,       ///< plays, pays and closes
    Early,        ///< closes unpaid; a share is called off
    Fail,         ///< is on offer, but fails to open
    None,         ///< is not on offer
};

/// From the mode's name in lower case.
std::optional<AdMode> ParseAdMode(std::string_view name);

/// How the phone behaves. A change holds for whatever is asked afterwards.
struct Switches {
    static constexpr const char* kMessagingApp = "com.whatsapp";

    AdMode adMode = AdMode::Interactive;
    std::set<std::string> installedApps{kMessagingApp};
    /// The attribution answer: the error if there is one, else the data. With neither it never comes.
    std::string conversionData = R"({"af_status":"Non-organic","media_source":"sandbox"})";
    std::string conversionError;
};

/// What the app did to the phone, oldest first.
struct Journal {
    struct Event {
        std::string name;
        std::map<std::string, std::string> values;
    };

    struct Mail {
        std::vector<std::string> to;
        std::vector<std::string> copies;
        std::string subject;
        std::string text;
    };

    /// Those that reached the attribution service.
    std::vector<Event> events;
    std::vector<Mail> mails;
    std::vector<platform::ShareContent> shares;
    /// Web addresses and store pages.
    std::vector<std::string> addresses;
    int videos = 0;
    int interstitials = 0;
    int impacts = 0;
};

/// What the stand-ins share, and all of them that outlives a run.
struct PhoneState {
    Switches switches;
    Journal journal;
};

}  // namespace sandbox

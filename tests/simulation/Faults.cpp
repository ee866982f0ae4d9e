#include "simulation/Faults.h"

#include <fmt/core.h>

#include "platform/web/Url.h"
#include "sandbox/server/Cipher.h"
#include "simulation/Damage.h"

namespace simulation {
namespace {

using platform::Json;
using sandbox::AdMode;
using sandbox::Script;

/// Past the client's time-out.
constexpr double kLongestDelay = 14;
constexpr double kOfflineShare = 0.04;
constexpr int kMostDamages = 4;

/// Two requests with the same errand ask for the same thing.
std::string ErrandOf(const platform::WebRequest& request) {
    std::string errand = request.method + " " + platform::UrlPath(request.url);
    if (errand.ends_with("/stat")) return errand;
    const Json body = Json::Parse(sandbox::Decipher(request.body).value_or("")).value_or(Json());
    for (const char* member : {"game", "shijianbianma", "currency"}) {
        if (!body[member].Text().empty()) errand += " " + body[member].Text();
    }
    return errand;
}

bool IsAwaited(std::string_view errand) {
    return !errand.starts_with("POST /stat") && !errand.starts_with("POST /game/statistics") &&
           !errand.starts_with("GET /pictures/");
}

}  // namespace

Faults::Faults(app::Driver& driver, Diary& diary, std::uint64_t seed)
    : m_driver(driver), m_diary(diary), m_dice(seed), m_web(driver.GetEnvironment().web) {}

void Faults::Change() {
    constexpr double kShares[] = {0, 0, 0.05, 0.2, 0.6};
    constexpr std::pair<AdMode, const char*> kAds[] = {{AdMode::Reward, "pay"},        {AdMode::Reward, "pay"},
                                                       {AdMode::Reward, "pay"},        {AdMode::Interactive, "wait"},
                                                       {AdMode::Early, "close early"}, {AdMode::Fail, "fail"},
                                                       {AdMode::None, "are absent"}};

    m_weather = {.failed = m_dice.OneOf(kShares), .damaged = m_dice.OneOf(kShares), .delayed = m_dice.OneOf(kShares)};
    const bool offline = m_dice.Chance(kOfflineShare);
    const auto& [adMode, adsDo] = m_dice.OneOf(kAds);
    m_driver.Network().SetReachable(!offline);
    m_driver.GetDevice().SetAdMode(adMode);
    m_diary.Note(fmt::format("faults: {} failed, {} damaged, {} delayed{}; ads {}", m_weather.failed, m_weather.damaged,
                             m_weather.delayed, offline ? ", offline" : "", adsDo));
}

void Faults::Stop() {
    m_weather = {};
    m_driver.Network().SetReachable(true);
    m_driver.GetDevice().SetAdMode(AdMode::Reward);
    m_diary.Note("faults: none");
}

Faults::Id Faults::Send(platform::WebRequest request, Done done) {
    const std::string errand = ErrandOf(request);
    m_driver.Network().ClearScripts();
    m_driver.Network().Next("*", FateOf(errand));

    const auto id = std::make_shared<Id>();
    m_lastId = *id = m_web->Send(std::move(request), [this, id, done = std::move(done)](const auto& response) {
        m_unanswered.erase(*id);
        done(response);
    });
    if (IsAwaited(errand)) m_unanswered[*id] = errand;
    return *id;
}

void Faults::Abort(Id id) {
    m_unanswered.erase(id);
    m_web->Abort(id);
}

Script Faults::FateOf(const std::string& errand) {
    if (IsAwaited(errand)) m_diary.Note("  " + errand);
    if (m_stall > 0) return Script::Real().After(m_stall);

    const Script script = m_dice.Chance(m_weather.failed)    ? Failure(errand)
                          : m_dice.Chance(m_weather.damaged) ? Damaged(errand)
                                                             : Script::Real();
    if (!m_dice.Chance(m_weather.delayed)) return script;
    const double seconds = m_dice.Spread(0.1, kLongestDelay);
    m_diary.Note(fmt::format("  {}: {:.2f} s late", errand, seconds));
    return script.After(seconds);
}

Script Faults::Failure(const std::string& errand) {
    const std::pair<Script, const char*> failures[] = {
        {Script::Drop(), "dropped"},   {Script::LoseAnswer(), "answer lost"}, {Script::Status(503), "HTTP 503"},
        {Script::Refuse(), "refused"}, {Script::Raw("<html>"), "garbage"},    {Script::Data(nullptr), "no data"}};
    const auto& [script, name] = m_dice.OneOf(failures);
    m_diary.Note(fmt::format("  {}: {}", errand, name));
    return script;
}

Script Faults::Damaged(const std::string& errand) {
    return Script::Edit([this, errand](Json& envelope) {
        for (int left = m_dice.Below(0, kMostDamages); left >= 0; --left) {
            m_diary.Note(fmt::format("  {}: {}", errand, Damage(envelope, m_dice)));
        }
    });
}

}  // namespace simulation

/*
 * Draws a fate for each request that the app sends, passes the request on with that fate as its
 * script, and keeps books on what the server did against what the client can know. Send gets the
 * fate from FateOf, and Tallied adds a listener for the server's own answer. When an answer or an
 * abort reaches the client, NoteAnswer updates the lost requests and whether the balances are
 * known. The two sides meet in the "rid": m_done and m_spoilt are filled on the way, before
 * NoteAnswer reads them.
 */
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
// Failure starts its late answers half a second above this, so it must not be less than the
// time-out that the client really uses, or they would arrive in time.
constexpr double kClientTimeout = 10;
constexpr double kLatestAnswer = 40;
/// As long as the server keeps its answers for repeats.
constexpr std::int64_t kAnswersKeptMilliseconds = 24 * 60 * 60 * 1000;
constexpr double kOfflineShare = 0.04;
constexpr int kMostDamages = 4;

/// Two requests with the same errand ask for the same thing.
std::string ErrandOf(const platform::WebRequest& request) {
    // A check-in claim, for example, becomes "POST /game/event/end checkin". Reports return early,
    // before their body is deciphered.
    std::string errand = request.method + " " + platform::UrlPath(request.url);
    if (errand.ends_with("/stat")) return errand;
    const Json body = Json::Parse(sandbox::Decipher(request.body).value_or("")).value_or(Json());
    for (const char* member : {"game", "shijianbianma", "currency"}) {
        if (!body[member].Text().empty()) errand += " " + body[member].Text();
    }
    return errand;
}

Json BodyOf(const platform::WebRequest& request) {
    // A body that cannot be deciphered or parsed becomes null, whose members read as empty text,
    // so callers need no check of their own.
    return Json::Parse(sandbox::Decipher(request.body).value_or("")).value_or(Json());
}

/// The request's method, path and body, which the client tells its repeats by.
std::string ActionOf(const platform::WebRequest& request) {
    return request.method + " " + platform::UrlPath(request.url) + " " + sandbox::Decipher(request.body).value_or("");
}

std::string RidOf(const platform::WebRequest& request) {
    for (const auto& [name, value] : request.headers) {
        if (name == "rid") return value;
    }
    return {};
}

/// Empty for a request that moves no money once for each decision.
std::string FamilyOf(const platform::WebRequest& request) {
    if (request.method != "POST") return {};
    const std::string path = platform::UrlPath(request.url);
    if (path == "/zhanghu/qiafan" || path == "/zhanghu/gudingqiafan") return "withdrawal";
    if (path.starts_with("/game/") && path.ends_with("/doubled")) return "double";
    const std::string game = BodyOf(request)["game"].Text();
    if (path == "/game/event/end" && (game == "checkin" || game.starts_with("grading"))) return "claim";
    return {};
}

/// Whether the list has the coins (0) and the cash (8).
bool HasBothBalances(const Json& balances) {
    // A list with one of the two is not enough, since the other balance would stay unknown to the
    // client.
    bool coins = false;
    bool cash = false;
    for (std::size_t i = 0; i < balances.Size(); ++i) {
        coins = coins || balances[i]["zichanleixing"].Text() == "0";
        cash = cash || balances[i]["zichanleixing"].Text() == "8";
    }
    return coins && cash;
}

/// The answers whose balances the client takes for all of its own.
bool TellsTheBalances(const platform::WebRequest& request, const platform::WebResponse& response) {
    const Json envelope = Json::Parse(sandbox::Decipher(response.body).value_or("")).value_or(Json());
    if (envelope["code"] != Json(0)) return false;
    const std::string path = platform::UrlPath(request.url);
    const Json& data = envelope["data"];
    if (path == "/user/login") return HasBothBalances(data["zhanghuyue"]);
    if (path == "/game/event/end") return HasBothBalances(data["adv"]["balances"]);
    return path.ends_with("/doubled") && HasBothBalances(data["balances"]);
}

bool IsAwaited(std::string_view errand) {
    // Prefixes are compared, not whole errands, because ErrandOf may append members of the body.
    return !errand.starts_with("POST /stat") && !errand.starts_with("POST /game/statistics") &&
           !errand.starts_with("GET /pictures/");
}

}  // namespace

// The web client is taken once, here: requests go on to the one that the environment had at this
// moment, even if another is put in its place later.
Faults::Faults(app::Driver& driver, Diary& diary, std::uint64_t seed)
    : m_driver(driver), m_diary(diary), m_dice(seed), m_web(driver.GetEnvironment().web) {}

void Faults::Change() {
    constexpr double kShares[] = {0, 0, 0.05, 0.2, 0.6};
    constexpr std::pair<AdMode, const char*> kAds[] = {{AdMode::Reward, "pay"},        {AdMode::Reward, "pay"},
                                                       {AdMode::Reward, "pay"},        {AdMode::Interactive, "wait"},
                                                       {AdMode::Early, "close early"}, {AdMode::Fail, "fail"},
                                                       {AdMode::None, "are absent"}};

    // Each share is drawn by itself, and two of the five choices are 0, so each kind of trouble is
    // absent in two changes out of five.
    m_weather = {.failed = m_dice.OneOf(kShares), .damaged = m_dice.OneOf(kShares), .delayed = m_dice.OneOf(kShares)};
    const bool offline = m_dice.Chance(kOfflineShare);
    const auto& [adMode, adsDo] = m_dice.OneOf(kAds);
    m_driver.Network().SetReachable(!offline);
    m_driver.GetDevice().SetAdMode(adMode);
    m_diary.Note(fmt::format("faults: {} failed, {} damaged, {} delayed{}; ads {}", m_weather.failed, m_weather.damaged,
                             m_weather.delayed, offline ? ", offline" : "", adsDo));
}

// Requests already sent keep the fate they were given, and a stall stays in force, since m_stall
// is not touched.
void Faults::Stop() {
    m_weather = {};
    m_driver.Network().SetReachable(true);
    m_driver.GetDevice().SetAdMode(AdMode::Reward);
    m_diary.Note("faults: none");
}

Faults::Id Faults::Send(platform::WebRequest request, Done done) {
    const std::string errand = ErrandOf(request);
    // A new run of the app knows of no request before it.
    if (errand == "POST /user/login") m_lost.clear();
    // One script is queued for one request. Clearing first keeps a script that an earlier request
    // left unused from falling to this one.
    m_driver.Network().ClearScripts();
    m_driver.Network().Next("*", Tallied(request, FateOf(errand, RidOf(request))));

    // The callback needs the id, but Send returns it only after the callback has been handed over,
    // so both share it through this pointer. The entries below are made after that too, which
    // relies on the answer coming from a later poll and not from within Send.
    const auto id = std::make_shared<Id>();
    const platform::WebRequest sent = request;
    m_lastId = *id = m_web->Send(std::move(request), [this, id, done = std::move(done)](const auto& response) {
        m_unanswered.erase(*id);
        // The books are settled before `done` runs, since the app may send its next request from
        // there and Tallied must already see the outcome of this one.
        if (const auto awaited = m_awaited.extract(*id)) NoteAnswer(*id, awaited.mapped(), response);
        done(response);
    });
    if (IsAwaited(errand)) m_unanswered[*id] = errand;
    if (request.method != "GET") m_awaited[*id] = sent;
    return *id;
}

void Faults::Abort(Id id) {
    m_unanswered.erase(id);
    // An abort counts as a lost answer, since the server may have done the request all the same.
    if (const auto awaited = m_awaited.extract(id)) NoteAnswer(id, awaited.mapped(), {.error = "aborted"});
    m_web->Abort(id);
}

Script Faults::Tallied(const platform::WebRequest& request, Script fate) {
    if (request.method == "GET") return fate;
    const std::string family = FamilyOf(request);
    const auto lost = m_lost.find(ActionOf(request));
    const std::int64_t now = m_driver.Server().Clock().UtcMilliseconds();
    // A withdrawal lost at hour 0 and sent again at hour 5 is still one decision; sent again at
    // hour 25 it is a second one.
    const bool repeat = lost != m_lost.end() && now - lost->second.atMilliseconds < kAnswersKeptMilliseconds;
    if (!family.empty() && !repeat) ++m_tallies[family].decisions;
    // The listener hears what the server answered even when that answer is then lost or late, so
    // `done` follows the server and not the client. Being a set of "rid" values, it counts a
    // repeat with the same one once.
    return fate.Heard([this, family, rid = RidOf(request)](const platform::WebResponse& response) {
        const Json envelope = Json::Parse(sandbox::Decipher(response.body).value_or("")).value_or(Json());
        if (envelope["code"] != Json(0)) return;
        m_done.insert(rid);
        if (!family.empty()) m_tallies[family].done.insert(rid);
    });
}

void Faults::NoteAnswer(Id id, const platform::WebRequest& request, const platform::WebResponse& response) {
    // The client ranks answers by the order in which their requests were sent.
    const auto unknown = [&] {
        m_toldTheBalances = false;
        m_unknownSince = std::max(m_unknownSince, id);
    };
    const Json body = BodyOf(request);
    const std::string action = ActionOf(request);
    const std::string rid = RidOf(request);
    // A failure that still carries a body counts as an answer; just those with neither success nor
    // body go on to the lost requests.
    if (!response.Failed() || !response.body.empty()) {
        // This has to come before the check for spoilt answers: a new sign-in clears the mark, and
        // if its own answer was spoilt the mark is set again right away.
        if (platform::UrlPath(request.url) == "/user/login") m_spoiltInThisRun = false;
        if (m_spoilt.erase(rid) > 0) {
            // A spoilt answer may leave anything in the client's books until it starts again.
            m_spoiltInThisRun = true;
            unknown();
        } else if (id > m_unknownSince && TellsTheBalances(request, response)) {
            m_toldTheBalances = true;
            m_diary.Note("  " + ErrandOf(request) + " tells the balances");
        }
        m_lost.erase(action);
        // A new play: what was lost of the play before is not repeated by the next.
        if (platform::UrlPath(request.url) == "/game/event/begin") {
            std::erase_if(m_lost, [&](const auto& entry) { return entry.second.game == body["game"].Text(); });
        }
        return;
    }
    // If the server never did the request, the ledger has not moved and what the client knows
    // still holds.
    if (m_done.contains(rid)) unknown();
    // The first loss counts, since the client repeats it with its first "rid".
    m_lost.try_emplace(action, Lost{body["game"].Text(), m_driver.Server().Clock().UtcMilliseconds()});
}

Script Faults::FateOf(const std::string& errand, const std::string& rid) {
    if (IsAwaited(errand)) m_diary.Note("  " + errand);
    // A stall overrides the weather and returns before any dice are drawn.
    if (m_stall > 0) return Script::Real().After(m_stall);

    // Damage is drawn only for requests that did not fail: with shares of 0.2 and 0.6, 20% fail,
    // 48% are damaged and 32% are sound. A delay is drawn apart from this and may come on top.
    const Script script = m_dice.Chance(m_weather.failed)    ? Failure(errand)
                          : m_dice.Chance(m_weather.damaged) ? Damaged(errand, rid)
                                                             : Script::Real();
    if (!m_dice.Chance(m_weather.delayed)) return script;
    // Short delays are as common as long ones by order of magnitude, so only about 7% of the draws
    // exceed the 10 second time-out.
    const double seconds = m_dice.Spread(0.1, kLongestDelay);
    m_diary.Note(fmt::format("  {}: {:.2f} s late", errand, seconds));
    return script.After(seconds);
}

Script Faults::Failure(const std::string& errand) {
    const double late = m_dice.Spread(kClientTimeout + 0.5, kLatestAnswer);
    // The seven are equally likely. After a lost or late answer the server has done the work,
    // while a dropped request never reaches it; the client cannot tell these apart.
    const std::pair<Script, std::string> failures[] = {
        {Script::Drop(), "dropped"},
        {Script::LoseAnswer(), "answer lost"},
        {Script::Status(503), "HTTP 503"},
        {Script::Refuse(), "refused"},
        {Script::Raw("<html>"), "garbage"},
        {Script::Data(nullptr), "no data"},
        {Script::Real().After(late), fmt::format("answered {:.1f} s late, after the client gave up", late)}};
    const auto& [script, name] = m_dice.OneOf(failures);
    m_diary.Note(fmt::format("  {}: {}", errand, name));
    return script;
}

Script Faults::Damaged(const std::string& errand, const std::string& rid) {
    // Runs when there is an answer to edit, so the "rid" is marked as spoilt only then. The
    // strings are captured by value because the caller's are gone by that time.
    return Script::Edit([this, errand, rid](Json& envelope) {
        m_spoilt.insert(rid);
        // Counts down to 0 inclusive from a draw of 0 to 3, which makes one to four damages.
        for (int left = m_dice.Below(0, kMostDamages); left >= 0; --left) {
            m_diary.Note(fmt::format("  {}: {}", errand, Damage(envelope, m_dice)));
        }
    });
}

}  // namespace simulation

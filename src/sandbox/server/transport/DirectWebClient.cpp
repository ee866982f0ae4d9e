/*
 * Settles each request's outcome while it is being sent and delivers it later, from `Poll`. `Send`
 * records the request, picks a script, runs it, which may call the game server, and stores the
 * response under a rising id. `Poll` then hands over the stored responses that are neither held
 * nor waiting for the server's clock. Scripts given for a number of requests come before standing
 * ones, and with neither the server simply answers.
 */
#include "sandbox/server/transport/DirectWebClient.h"

#include <algorithm>
#include <cmath>

#include "platform/web/Url.h"
#include "sandbox/server/Cipher.h"
#include "sandbox/server/GameServer.h"

namespace sandbox {
namespace {

using platform::WebRequest;
using platform::WebResponse;

constexpr std::size_t kRequestsKept = 2000;

// For a POST request "POST /zhanghu/qiafan" loses its first five characters and the rest is
// compared with the path. For a GET the method stays in the pattern, so the comparison fails. A
// lone "*" leaves an empty beginning, which fits every path.
bool Matches(std::string_view pattern, const WebRequest& request) {
    if (pattern.starts_with(request.method + " ")) pattern.remove_prefix(request.method.size() + 1);
    const std::string path = platform::UrlPath(request.url);
    return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
}

std::string GameOf(const WebRequest& request) {
    return Json::Parse(Decipher(request.body).value_or("")).value_or(Json())["game"].Text();
}

}  // namespace

DirectWebClient::Id DirectWebClient::Send(WebRequest request, Done done) {
    m_sent.push_back(request);
    if (m_sent.size() > kRequestsKept) m_sent.pop_front();

    // A request dropped here never reaches `TakeScript`, so it uses up no turn of a `Next` script.
    const Script script = m_reachable && platform::IsWebUrl(request.url) ? TakeScript(request) : Script::Drop();
    WebResponse response = script.m_outcome([&] { return Serve(request); });
    // A delay of 1.5 seconds makes the response ready 1500 ms from now; 0 makes it ready for the
    // next `Poll`.
    const std::int64_t readyAt =
        script.m_delay > 0 ? m_server.Clock().UtcMilliseconds() + std::llround(script.m_delay * 1000) : 0;
    m_transfers.emplace(++m_lastId,
                        Transfer{std::move(request), std::move(response), std::move(done), script.m_held, readyAt});
    return m_lastId;
}

void DirectWebClient::Poll() {
    if (m_transfers.empty()) return;
    // Requests sent by a `done` during this call get higher ids and wait for the next `Poll`.
    const Id last = m_lastId;
    const std::int64_t now = m_server.Clock().UtcMilliseconds();
    // A `done` may send and abort, so the place is looked up anew after each.
    for (auto next = m_transfers.begin(); next != m_transfers.end() && next->first <= last;) {
        const Id id = next->first;
        // A transfer that is not ready is passed over, so later ones may overtake it.
        if (!next->second.held && next->second.readyAtMilliseconds <= now) {
            // Taken out before `done` runs, the transfer no longer counts as pending, and aborting
            // its own id does nothing.
            const auto entry = m_transfers.extract(next);
            if (entry.mapped().done) entry.mapped().done(entry.mapped().response);
        }
        next = m_transfers.upper_bound(id);
    }
}

void DirectWebClient::Next(std::string pattern, Script script, int times) {
    // A rule starting at 0 would be counted down to -1 and never be erased, so none is added.
    if (times > 0) m_next.push_back({std::move(pattern), std::move(script), times});
}

void DirectWebClient::Always(std::string pattern, Script script) {
    // The search runs from the front, so the newest rule hides older ones that match the same
    // request.
    m_always.push_front({std::move(pattern), std::move(script)});
}

void DirectWebClient::ClearScripts() {
    m_next.clear();
    m_always.clear();
}

// Only transfers already sent are released, and one with a delay still waits for its time.
void DirectWebClient::Release(std::string_view pattern) {
    for (auto& [id, transfer] : m_transfers) {
        if (Matches(pattern, transfer.request)) transfer.held = false;
    }
}

std::vector<WebRequest> DirectWebClient::Sent(std::string_view pattern) const {
    std::vector<WebRequest> matching;
    for (const WebRequest& request : m_sent) {
        if (Matches(pattern, request)) matching.push_back(request);
    }
    return matching;
}

Script DirectWebClient::TakeScript(const WebRequest& request) {
    const auto applies = [&](const Rule& rule) {
        return Matches(rule.pattern, request) && (rule.script.m_game.empty() || rule.script.m_game == GameOf(request));
    };
    if (const auto once = std::ranges::find_if(m_next, applies); once != m_next.end()) {
        // The script is copied first because erasing the rule destroys it. With `times` 2, the
        // first match leaves 1 and the second erases the rule.
        Script script = once->script;
        if (--once->timesLeft == 0) m_next.erase(once);
        return script;
    }
    const auto standing = std::ranges::find_if(m_always, applies);
    return standing != m_always.end() ? standing->script : Script::Real();
}

WebResponse DirectWebClient::Serve(const WebRequest& request) {
    HttpResponse response = m_server.Handle({.method = request.method,
                                             .path = platform::UrlPath(request.url),
                                             .query = platform::UrlQuery(request.url),
                                             .headers = request.headers,
                                             .body = request.body});
    return {response.status, std::move(response.body)};
}

}  // namespace sandbox

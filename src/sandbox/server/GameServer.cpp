/*
 * Turns enciphered requests into enciphered answers from the play-money backend. Handle either
 * serves a picture or passes the request to Dispatch, which checks credentials and sign, finds the
 * route and runs its handler inside one ledger transaction; Envelope then enciphers the result.
 * Failures travel as exceptions: a Refusal becomes an envelope with its own code, other standard
 * exceptions one with 500. The mutex guards the backend and the record of requests; Dispatch takes
 * it only after deciphering, so handlers run one after another while deciphering can overlap.
 */
#include "sandbox/server/GameServer.h"

#include <fmt/core.h>

#include "platform/crypto/Crypto.h"
#include "platform/log/Log.h"
#include "platform/web/Url.h"
#include "sandbox/server/Cipher.h"
#include "sandbox/server/JsonPath.h"
#include "sandbox/server/Pictures.h"
#include "sandbox/server/Words.h"

namespace sandbox {
namespace {

constexpr int kFirstRuleCode = 1000;
/// The client's "rid" is 32 hexadecimal digits; a longer one is not kept.
constexpr std::size_t kLongestRid = 64;

HttpResponse Envelope(int code, std::string_view message, Json data = {}) {
    const Json envelope = Json::Object({{"code", code}, {"msg", message}, {"data", std::move(data)}});
    // Code 0 and the codes from 1000 up go out with HTTP status 200 and differ only inside the
    // envelope: 1001 arrives with status 200, but 401 with status 401.
    return {.status = code == 0 || code >= kFirstRuleCode ? 200 : code, .body = Encipher(envelope.Dump())};
}

/// Deciphers what the request says and checks it against the "sign" header.
Json ReadBody(const HttpRequest& request) {
    // A GET carries its enciphered text percent-encoded in the query's "cdata", so that text is
    // form-decoded before deciphering; other methods carry it as the body.
    const bool isGet = request.method == "GET";
    const std::optional<std::string> plain =
        Decipher(isGet ? platform::FormDecode(QueryPairs(request.query)["cdata"].Text()) : request.body);
    if (!plain) throw Refusal(ErrorCode::BadRequest, "the request cannot be deciphered");
    // The sign is the MD5 of the deciphered text, so it can be compared only now. It comes before
    // parsing, so a mismatch answers 401 even when the text is not JSON either.
    if (request.Header("sign") != platform::Md5Hex(*plain)) throw Refusal(ErrorCode::Unauthorized, "wrong sign");
    if (isGet) return QueryPairs(*plain);

    std::optional<Json> body = Json::Parse(*plain);
    if (!body || !body->IsObject()) throw Refusal(ErrorCode::BadRequest, "the body is not a JSON object");
    return std::move(*body);
}

/// Empty for a request that changes nothing, or that carries no "rid" to tell its repeats by.
std::string RepeatableRequest(const HttpRequest& request) {
    const std::string_view rid = request.Header("rid");
    // A "rid" over the limit is not refused: the request runs, and runs again when it is repeated.
    if (request.method == "GET" || rid.empty() || rid.size() > kLongestRid) return {};
    // Method and path are part of the text, so one "rid" used on two routes names two requests.
    return fmt::format("{} {} {}", request.method, request.path, rid);
}

/// A kept answer tells the balances after its first handling; a repeat tells them as they are now, so that what was
/// paid meanwhile is not taken back on the player's screen.
void TellBalancesOfNow(Json& data, const Account& account) {
    if (!data.IsObject()) return;
    // Only members that the kept answer already has are replaced, so it keeps the shape that the
    // client first got.
    if (data.Has("balances")) data.Set("balances", BalancesJson(account));
    if (data.Has("zhanghuyue")) data.Set("zhanghuyue", NumericBalancesJson(account));
    if (!data["adv"].IsObject()) return;
    Json adv = data["adv"];
    for (const char* name : {"balances", "zhanghuyue"}) {
        if (adv.Has(name)) adv.Set(name, BalancesJson(account));
    }
    data.Set("adv", std::move(adv));
}

/// A refusal reads in the language of the account's device; it still undoes what the request changed.
Json Answer(const Route& route, Call& call) {
    // Only refusals from the handler are translated; those thrown earlier in Dispatch, such as
    // "not signed in", keep their English.
    try {
        return route.handler(call);
    } catch (const Refusal& refusal) {
        throw Refusal(refusal.Code(), Say(call, refusal.what()));
    }
}

}  // namespace

// Both the credentials and the ledger are opened from `options.folder`, so it must not be moved
// from here.
GameServer::GameServer(Options options)
    : m_clock(options.clock ? options.clock : std::make_shared<platform::SystemWallClock>()),
      m_pictureFolder(std::move(options.pictureFolder)),
      m_credentials(Credentials::LoadOrMake(options.folder)),
      m_requestsKept(options.requestsKept),
      m_backend{Ledger(options.folder), Dice(options.seed), options.address, options.exchangeRates} {
    AddOffers(m_backend.catalog);
}

GameServer::~GameServer() = default;

HttpResponse GameServer::Handle(const HttpRequest& request) {
    // Refusal is itself a std::exception, so its catch must stay first, or each refusal would
    // answer 500.
    try {
        if (request.method == "GET" && request.path.starts_with(kPicturePath)) {
            return ServePicture(m_pictureFolder, request.path.substr(kPicturePath.size()));
        }
        return Envelope(0, "ok", Dispatch(request));
    } catch (const Refusal& refusal) {
        return Envelope(static_cast<int>(refusal.Code()), refusal.what());
    } catch (const std::exception& error) {
        // The cause goes to the log alone; the client reads only "internal error".
        platform::Log::Error(fmt::format("The sandbox server failed to answer: {}", error.what()));
        return Envelope(static_cast<int>(ErrorCode::Internal), "internal error");
    }
}

Json GameServer::Dispatch(const HttpRequest& request) {
    if (!m_credentials.Accepts(request.Header("Authorization"))) {
        throw Refusal(ErrorCode::Unauthorized, "wrong app key or secret");
    }
    const Json body = ReadBody(request);

    const std::lock_guard lock(m_mutex);
    // Recorded before the route is looked up, so that refused requests are kept too. With
    // `m_requestsKept` at 0 the entry just added is dropped at once.
    m_requests.emplace_back(request.path, body);
    if (m_requests.size() > m_requestsKept) m_requests.pop_front();

    const Catalog::Match match = m_backend.catalog.FindRoute(request.method, request.path);
    const std::string repeatable = RepeatableRequest(request);
    Json data;
    // The account lookup, the handler and the keeping of its answer share one transaction, so an
    // answer is kept only together with the changes it tells of.
    m_backend.ledger.Transact([&] {
        Call call{m_backend, body, match.argument, Now()};
        if (match.route.access == Route::Access::SignedIn) {
            call.account = m_backend.ledger.FindByToken(request.Header("accesstoken"), call.now);
            if (!call.account) throw Refusal(ErrorCode::Unauthorized, "not signed in");
        }
        if (repeatable.empty()) {
            data = Answer(match.route, call);
            return;
        }
        // A repeat gets the first answer and changes nothing; a refusal changed nothing and is not kept.
        const AnswerKey key{call.account ? call.account->Id() : 0, repeatable, std::string(request.Header("sign"))};
        // The sign belongs to the key, so a "rid" reused with other contents finds no kept answer
        // and is handled as new. Id 0 stands for a call without an account.
        if (const std::optional<std::string> kept = m_backend.ledger.KeptAnswer(key, call.now)) {
            data = Json::Parse(*kept).value_or(Json());
            if (call.account) TellBalancesOfNow(data, *call.account);
            return;
        }
        data = Answer(match.route, call);
        m_backend.ledger.KeepAnswer(key, data.Dump(), call.now);
    });
    return data;
}

std::int64_t GameServer::Now() const {
    // Whole seconds, rounded down: 1,999 milliseconds give 1.
    return m_clock->UtcMilliseconds() / 1000;
}

Json GameServer::ClientSettings() const {
    const Json values = Json::Object(
        {{"serverUrl", Address()}, {"appKey", m_credentials.appKey}, {"appSecret", m_credentials.appSecret}});
    return Json::Object({{"SDKConfigSetting", values}, {"Sandbox", Json::Object({{"playMoney", true}})}});
}

// `work` runs with the mutex held. It must not call back into methods that lock, such as Balance
// or Requests, because a std::mutex cannot be locked twice by one thread.
void GameServer::WithPlayer(const std::function<void(Account&)>& work) {
    const std::lock_guard lock(m_mutex);
    m_backend.ledger.Transact([&] {
        Account player = m_backend.ledger.Latest(Now());
        work(player);
    });
}

double GameServer::Balance(Currency currency) {
    Amount balance;
    WithPlayer([&](Account& player) { balance = player.Balance(currency); });
    return balance.ToNumber();
}

void GameServer::SetBalance(Currency currency, double amount) {
    WithPlayer([&](Account& player) { player.SetBalance(currency, Amount::FromNumber(amount).value()); });
}

std::vector<Withdrawal> GameServer::Withdrawals() {
    std::vector<Withdrawal> withdrawals;
    WithPlayer([&](Account& player) { withdrawals = player.Withdrawals(); });
    return withdrawals;
}

std::vector<Json> GameServer::Requests(std::string_view path) const {
    const std::lock_guard lock(m_mutex);
    std::vector<Json> bodies;
    for (const auto& [requested, body] : m_requests) {
        // Paths are compared exactly as sent, without the query. Bodies are copied, so the result
        // stays good after the lock is released.
        if (requested == path) bodies.push_back(body);
    }
    return bodies;
}

std::vector<StatRecord> GameServer::StatRecords() const {
    const std::lock_guard lock(m_mutex);
    return {m_backend.statRecords.begin(), m_backend.statRecords.end()};
}

void GameServer::SetRewarded(bool rewarded) {
    // No lock is taken here, because SetStrategyField takes it.
    SetStrategyField("entrance", "RewardModel", rewarded ? "1" : "0");
}

void GameServer::SetStrategyField(std::string biz, std::string key, std::string value) {
    const std::lock_guard lock(m_mutex);
    m_backend.catalog.SetStrategyField(std::move(biz), std::move(key), std::move(value));
}

void GameServer::SetConfigValue(std::string_view dottedPath, Json value) {
    const std::lock_guard lock(m_mutex);
    const std::string_view id = dottedPath.substr(0, dottedPath.find('.'));
    // For "RewardConfig.showFreeBubble" the id is "RewardConfig": the value is set in a copy of
    // all the items, and that one item is stored back whole, with its other members as they were.
    // A path without a dot replaces the item itself.
    m_backend.catalog.SetConfig(id, WithValueAt(m_backend.catalog.Configs(), dottedPath, std::move(value))[id]);
}

void GameServer::SetGame(std::string code, std::shared_ptr<const Game> game) {
    const std::lock_guard lock(m_mutex);
    m_backend.catalog.AddGame(std::move(code), std::move(game));
}

void GameServer::SetExchangeRates(std::vector<double> rates) {
    const std::lock_guard lock(m_mutex);
    m_backend.exchangeRates = std::move(rates);
}

}  // namespace sandbox

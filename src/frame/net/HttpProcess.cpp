#include "frame/net/HttpProcess.h"

#include "frame/events/GameEventManager.h"
#include "frame/log/NXDebug.h"
#include "frame/net/EncryUtil.h"
#include "frame/net/HttpClient.h"
#include "frame/net/Secrets.h"
#include "frame/settings/SDKConfigSetting.h"
#include "frame/settings/TvNetworkViewerAsset.h"
#include "frame/util/GameUtils.h"
#include "frame/util/SDKMiniJson.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Strings.h"

#include <deque>

namespace Torvane::SDK {
namespace {

using platform::Contains;
using platform::Json;
using platform::NumberText;

constexpr int kTimingEventId = 404;
constexpr int kLeastRandomQuery = 10'000'000;
constexpr int kRandomQueryLimit = 100'000'000;

constexpr std::size_t kLostRequestsKept = 64;

/// The `rid` of each request that changes something and whose answer was lost on the way, by what it asks: the
/// method, the address and the plain body's sign. A repeat of such a request while it is unanswered carries the same
/// `rid`, so that the server knows it for a repeat and answers it with the first outcome. The requests of a game are
/// the same for each play, so they are forgotten when a new play of that game begins.
class LostRequests {
public:
    std::optional<std::string> RidOf(const std::string& key) const {
        const auto found = std::ranges::find(m_entries, key, &Entry::key);
        return found == m_entries.end() ? std::nullopt : std::optional(found->rid);
    }

    void Keep(const std::string& key, const std::string& rid, const std::string& game) {
        Forget(key);
        m_entries.push_back({key, rid, game});
        if (m_entries.size() > kLostRequestsKept) m_entries.pop_front();
    }

    void Forget(const std::string& key) {
        std::erase_if(m_entries, [&](const Entry& entry) { return entry.key == key; });
    }

    void ForgetGame(const std::string& game) {
        std::erase_if(m_entries, [&](const Entry& entry) { return entry.game == game; });
    }

    void ForgetAddress(const std::string& address) {
        std::erase_if(m_entries,
                      [&](const Entry& entry) { return entry.key.find(" " + address + " ") != std::string::npos; });
    }

private:
    struct Entry {
        std::string key;
        std::string rid;
        /// The `game` member of the body; empty for a request of no game.
        std::string game;
    };
    std::deque<Entry> m_entries;
};

struct PipelineState {
    platform::Ref<HttpClient> sender;
    std::string authorization;
    std::string token;
    LostRequests lost;
    /// Requests are numbered as they are built; the number of the one whose answer is being delivered, if any.
    std::uint64_t built = 0;
    std::optional<std::uint64_t> answering;
};

PipelineState& State() {
    return platform::Slot<PipelineState>();
}

std::string ServerUrl() {
    const SDKConfigSetting* settings = SDKConfigSetting::Instance();
    return settings ? settings->serverUrl : "";
}

std::string QueryText(const Json& record) {
    if (!record.Members().empty()) return platform::ToQuery(record);
    return "random=" + NumberText(platform::TheRandom().Below(kLeastRandomQuery, kRandomQueryLimit));
}

/// Guarded, so that a failing listener cannot cost the caller its answer.
void RaiseShowLoading(const GameEventArgs& args) {
    platform::Guard([&] { GameEventManager::Dispatch(eventType::ShowLoading, args); });
}

void HideOverlay() {
    RaiseShowLoading({false});
}

std::string RepeatKey(const std::string& method, const std::string& uri, const std::string& sign) {
    return method + " " + uri + " " + sign;
}

std::string RepeatKey(const HttpSDKRequest& request) {
    return RepeatKey(request.method, request.uri, request.GetRequestHeader("sign").value_or(""));
}

/// A transfer that failed and brought no body: whether the server did the work is not known.
bool AnswerWasLost(const HttpSDKRequest& request) {
    return (request.isNetworkError() || request.isHttpError()) && request.downloadText().empty();
}

/// A repeat of a lost request goes as the same request.
std::string RidFor(const std::string& method, const std::string& uri, const std::string& sign) {
    std::string fresh = platform::Replace(GameUtils::getuuId(), "-", "");
    if (method == "GET") return fresh;
    return State().lost.RidOf(RepeatKey(method, uri, sign)).value_or(std::move(fresh));
}

/// Only the answer to a request that changes something needs to be found again.
void NoteOutcome(const HttpSDKRequest& request, const Json& body) {
    if (request.method == "GET") return;
    LostRequests& lost = State().lost;
    if (!AnswerWasLost(request)) return lost.Forget(RepeatKey(request));
    lost.Keep(RepeatKey(request), request.GetRequestHeader("rid").value_or(""), body["game"].Text());
}

}  // namespace

/// The steps of one call. Post, Get and Put each take them in an order of their own.
class HttpProcess::Exchange : public std::enable_shared_from_this<Exchange> {
public:
    using AnswerSteps = void (*)(Exchange&);

    explicit Exchange(Call call) : m_call(std::move(call)) {
        Secrets::Remember(m_call.req[Secrets::kPayoutAccountField].Text());
    }

    std::string Address() const { return ServerUrl() + m_call.api; }
    bool ShowsOverlay() const { return m_call.showloading; }

    std::string RequestLine(std::string_view verb) const {
        return platform::Format("请求{0}数据:funtion-{1} content:{2}", verb, Address(), Secrets::Hide(RequestText()));
    }

    void ShowOverlay() const {
        if (ShowsOverlay()) RaiseShowLoading({true, m_call.timeout});
    }

    void Build(const std::string& method, int timeout, bool needReconnect = false) {
        if (method != "GET") m_mute = platform::TheInput().MuteClicked();
        try {
            m_request = getHttpRequest(m_call.api, m_call.req, method, timeout);
            m_request->needReconnet = needReconnect;
        } catch (const std::exception& error) {
            platform::Log::Error(error.what());
            m_text = error.what();
        }
    }

    /// A request that could not be built is answered at once with the reason, which decodes as a failure.
    void Send(AnswerSteps steps) {
        m_startTime = platform::TheClock().RealTime();
        if (!m_request) {
            platform::Guard([&] { steps(*this); });
            return;
        }
        Inst().sendRequest(m_request,
                           [self = shared_from_this(), steps](const std::string& text, const HttpSDKRequest& request) {
                               NoteOutcome(request, self->m_call.req);
                               self->m_text = text;
                               steps(*self);
                               self->m_mute.reset();
                           });
    }

    void LogAnswer() const {
        if (NXDebug::EnableLog()) NXDebug::LogFormat("返回数据{0}:{1}", m_call.api, Secrets::Hide(m_text));
    }

    void DecodeAnswer() { m_answer = m_call.decode(m_text); }
    void CallBack() const {
        const std::optional<std::uint64_t> outer = std::exchange(State().answering, m_order);
        m_answer.deliver();
        State().answering = outer;
    }

    void ReportTiming() const {
        if (!m_request) return;
        platform::Guard(
            [&] { SaveTvNetWorkAssets(*m_request, m_answer.envelope, m_startTime, RequestText(), m_text); });
    }

    void LogAndDeliver() {
        LogAnswer();
        DecodeAnswer();
        CallBack();
        ReportTiming();
    }

private:
    std::string RequestText() const { return SDKMiniJson::Serialize(m_call.req); }

    Call m_call;
    std::uint64_t m_order = ++State().built;
    /// The control that sent a request that changes something takes no click until it is answered, whatever the
    /// loading overlay does meanwhile.
    std::shared_ptr<const platform::Input::Mute> m_mute;
    HttpSDKRequestPtr m_request;
    double m_startTime = 0;
    std::string m_text;
    Answer m_answer;
};

void HttpProcess::SendPost(Call call, bool needReconnect) {
    const int timeout = call.timeout;
    const auto post = std::make_shared<Exchange>(std::move(call));
    post->ShowOverlay();
    post->Build("POST", timeout, needReconnect);
    post->Send([](Exchange& answered) {
        if (answered.ShowsOverlay()) HideOverlay();
        answered.LogAndDeliver();
    });
    if (platform::Log::IsHeard(platform::LogLevel::Info)) platform::Log::Info(post->RequestLine("Post"));
}

void HttpProcess::SendGet(Call call) {
    const int timeout = call.timeout;
    const auto get = std::make_shared<Exchange>(std::move(call));
    NXDebug::Log(get->RequestLine("Get"));
    get->Build("GET", timeout);
    get->ShowOverlay();
    get->Send([](Exchange& answered) {
        answered.LogAnswer();
        HideOverlay();
        answered.DecodeAnswer();
        answered.ReportTiming();
        answered.CallBack();
    });
}

void HttpProcess::SendPut(Call call) {
    const auto put = std::make_shared<Exchange>(std::move(call));
    NXDebug::Log(put->RequestLine("Post"));
    put->ShowOverlay();
    NXDebug::Log("请求地址:" + put->Address());
    put->Build("PUT", kDefaultTimeout);
    put->Send([](Exchange& answered) {
        HideOverlay();
        answered.LogAndDeliver();
    });
}

std::optional<std::uint64_t> HttpProcess::AnswerOrder() {
    return State().answering;
}

void HttpProcess::BeganPlay(const std::string& game) {
    State().lost.ForgetGame(game);
}

void HttpProcess::NeverRepeated(const std::string& api) {
    State().lost.ForgetAddress(ServerUrl() + api);
}

bool HttpProcess::NetAvailable() {
    return platform::TheWeb().Reachable();
}

const std::string& HttpProcess::token() {
    return State().token;
}

void HttpProcess::SetToken(std::string token) {
    Secrets::Remember(token);
    State().token = std::move(token);
}

const std::string& HttpProcess::Authorization() {
    std::string& value = State().authorization;
    if (value.empty()) {
        const SDKConfigSetting& settings = SDKConfigSetting::Required();
        value = "Basic " + GameUtils::Base64Encode(settings.appKey + ":" + settings.appSecret);
    }
    return value;
}

HttpClient& HttpProcess::Inst() {
    platform::Ref<HttpClient>& sender = State().sender;
    if (!sender) sender = platform::Node::Create("HttpClient")->Add<HttpClient>();
    return *sender;
}

HttpSDKRequestPtr HttpProcess::getHttpRequest(const std::string& api, const Json& t, const std::string& method,
                                              int timeout) {
    const bool isGet = method == "GET";
    const std::string plain = isGet ? QueryText(t) : SDKMiniJson::Serialize(t);
    std::string cipher = EncryUtil::EntryData(plain);

    auto request = std::make_shared<HttpSDKRequest>();
    request->method = method;
    request->timeout = timeout;
    request->uri = ServerUrl() + api + (isGet ? "?cdata=" + GameUtils::UrlEncode(cipher) : "");
    if (!isGet) request->updata = std::move(cipher);

    request->SetRequestHeader("Content-Type", "application/json");
    request->SetRequestHeader("Authorization", Authorization());
    const std::string sign = GameUtils::MD5String(plain);
    request->SetRequestHeader("sign", sign);
    request->SetRequestHeader("rid", RidFor(method, request->uri, sign));
    request->SetRequestHeader("Channel-Code", platform::ThePrefs().GetString("channel_code"));
    request->SetRequestHeader("productversionname", platform::TheEnvironment().appVersion);
    if (!token().empty() && !Contains(api, "/ab")) request->SetRequestHeader("accesstoken", token());
    return request;
}

std::optional<MsgAckRoot> HttpProcess::Decode(const std::string& data, platform::FieldRef reply, MsgAckRoot& envelope) {
    const bool looksEnveloped = Contains(data, "code") && Contains(data, "msg");
    Json json = looksEnveloped ? Json::Parse(data).value_or(nullptr) : Json();
    platform::BoundServerDocument(json, "An answer");
    const std::optional<int> code = json["code"].IsInteger() ? json["code"].AsInt() : std::nullopt;
    if (!code || (code != MsgAckRoot::kSuccess && !json.Has("msg"))) {
        return MsgAckRoot{MsgAckRoot::kFailed, Secrets::Hide(data)};
    }
    if (code != MsgAckRoot::kSuccess) return MsgAckRoot{*code, Secrets::Hide(json["msg"].Text())};
    if (!SDKMiniJson::Read(json, reply)) return MsgAckRoot{MsgAckRoot::kUnmappable, "解析失败"};

    envelope.msg = Secrets::Hide(envelope.msg);
    return std::nullopt;
}

void HttpProcess::SaveTvNetWorkAssets(const HttpSDKRequest& http, const MsgAckRoot& res, double startTime,
                                      const std::string& req, const std::string& data) {
    Json report = Json::Object({
        {"url_adress", http.uri},
        {"response_code", NumberText(res.code)},
        {"response_time", NumberText(platform::RoundToInt64((platform::TheClock().RealTime() - startTime) * 1000))},
        {"status_result", res.code == MsgAckRoot::kSuccess ? "1" : "0"},
        {"status_msg", res.msg},
    });
    uploadTrackData(http.uri, report.Dump());

    report.Set("rid", http.GetRequestHeader("rid").value_or(""));
    report.Set(TvNetworkViewerAsset::NW_KEY_REQUEST, req).Set(TvNetworkViewerAsset::NW_KEY_RESPONSE, data);
    TvNetworkViewerAsset::Add(report);
}

void HttpProcess::uploadTrackData(const std::string& api, const std::string& data) {
    constexpr std::pair<std::string_view, std::string_view> kTimedCalls[] = {
        {"login", "network_time_vrx"}, {"/ab", "network_time_vorrin"}, {"begin", "network_time_gamebegin"}};
    for (const auto& [part, event] : kTimedCalls) {
        if (!Contains(api, part)) continue;
        return GameEventManager::Dispatch(eventType::EventTracker,
                                          {event, "event_id", kTimingEventId, "event_info", data});
    }
}

}  // namespace Torvane::SDK

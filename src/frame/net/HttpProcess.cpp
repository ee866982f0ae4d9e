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
#include "platform/log/Log.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Strings.h"

namespace Torvane::SDK {
namespace {

using platform::Contains;
using platform::Json;
using platform::NumberText;

constexpr int kTimingEventId = 404;
constexpr int kLeastRandomQuery = 10'000'000;
constexpr int kRandomQueryLimit = 100'000'000;

struct PipelineState {
    platform::Ref<HttpClient> sender;
    std::string authorization;
    std::string token;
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
                           [self = shared_from_this(), steps](const std::string& text, const HttpSDKRequest&) {
                               self->m_text = text;
                               steps(*self);
                           });
    }

    void LogAnswer() const {
        if (NXDebug::EnableLog()) NXDebug::LogFormat("返回数据{0}:{1}", m_call.api, Secrets::Hide(m_text));
    }

    void DecodeAnswer() { m_answer = m_call.decode(m_text); }
    void CallBack() const { m_answer.deliver(); }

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
    request->SetRequestHeader("sign", GameUtils::MD5String(plain));
    request->SetRequestHeader("rid", platform::Replace(GameUtils::getuuId(), "-", ""));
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

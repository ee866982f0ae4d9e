#include "frame/net/HttpClient.h"

#include "frame/log/NXDebug.h"
#include "frame/net/EncryUtil.h"
#include "frame/net/HttpProcess.h"
#include "platform/log/Log.h"
#include "platform/runtime/Guard.h"
#include "platform/web/Url.h"

namespace Torvane::SDK {

void HttpClient::sendRequest(const HttpSDKRequestPtr& request, const Callback& back) {
    if (!HttpProcess::NetAvailable()) return Deliver(*request, back, "网络错误");
    try {
        request->Send(Bind([this, request, back] { OnTransferEnded(request, back); }));
    } catch (const std::exception& error) {
        platform::Log::Error(error.what());
        Deliver(*request, back, error.what());
    }
}

bool HttpClient::isReconnet(const std::string& uuid) {
    if (++m_timeOutDic[uuid] <= HttpProcess::maxReconnect) return true;
    m_timeOutDic.erase(uuid);
    return false;
}

void HttpClient::OnTransferEnded(const HttpSDKRequestPtr& request, const Callback& back) {
    const std::string body = request->downloadText();
    if (!request->isNetworkError() && !request->isHttpError())
        return Deliver(*request, back, EncryUtil::DecrypData(body));

    // A refusal by the game server comes enciphered; one by a proxy on the way does not.
    if (!body.empty())
        return Deliver(*request, back, EncryUtil::IsBase64String(body) ? EncryUtil::DecrypData(body) : body);

    if (!request->needReconnet || !isReconnet(request->uuid)) return Deliver(*request, back, request->error());
    NXDebug::LogFormat("{0} 第{1}次重连", platform::UrlPath(request->uri), m_timeOutDic[request->uuid]);
    sendRequest(request, back);
}

void HttpClient::Deliver(HttpSDKRequest& request, const Callback& back, const std::string& text) {
    platform::Guard([&] { platform::Call(back, text, request); });
    m_timeOutDic.erase(request.uuid);
    request.Dispose();
}

}  // namespace Torvane::SDK

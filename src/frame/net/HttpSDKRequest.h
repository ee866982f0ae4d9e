#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/Signal.h"
#include "platform/web/WebClient.h"

namespace Torvane::SDK {

/// One exchange with the game server, which may take several transfers. It lives in a `shared_ptr`.
class HttpSDKRequest : public std::enable_shared_from_this<HttpSDKRequest> {
public:
    HttpSDKRequest();

    /// A name that is already set keeps its place.
    void SetRequestHeader(const std::string& name, std::string value);
    std::optional<std::string> GetRequestHeader(const std::string& name) const;

    /// Starts a transfer in place of any earlier one; `ended` runs in the frame in which it ends. Throws when it cannot
    /// be started.
    platform::WebClient::Id Send(platform::Action ended);
    void Dispose();

    /// Both are true while there is no finished transfer.
    bool isNetworkError() const { return !m_response || m_response->IsNetworkError(); }
    bool isHttpError() const { return !m_response || m_response->IsHttpError(); }
    std::string error() const { return m_response ? m_response->ErrorText() : ""; }
    std::string downloadText() const { return m_response ? m_response->body : ""; }

    std::string method = "POST";
    /// In seconds.
    int timeout = 0;
    std::string uri;
    /// Identifies the exchange when its re-sends are counted; it is not sent.
    std::string uuid;
    /// Whether to send again after a failure that brought no body.
    bool needReconnet = false;
    std::string updata;
    platform::WebHeaders headerDic;

private:
    std::optional<platform::WebClient::Id> m_running;
    std::optional<platform::WebResponse> m_response;
};

using HttpSDKRequestPtr = std::shared_ptr<HttpSDKRequest>;

}  // namespace Torvane::SDK

#pragma once

#include <functional>
#include <map>
#include <string>

#include "frame/net/HttpSDKRequest.h"
#include "platform/scene/Node.h"

namespace Torvane::SDK {

/// Runs the transfers of the request pipeline, re-sends them and deciphers their answers.
class HttpClient : public platform::Component {
public:
    /// Gets the answer's plain text, or the text of what went wrong.
    using Callback = std::function<void(const std::string& text, const HttpSDKRequest& request)>;

    /// `back` runs exactly once; before this returns when there is no network or the transfer cannot be started.
    void sendRequest(const HttpSDKRequestPtr& request, const Callback& back);
    /// Counts one more re-send of a request, and tells whether it is allowed.
    bool isReconnet(const std::string& uuid);

private:
    void OnTransferEnded(const HttpSDKRequestPtr& request, const Callback& back);
    void Deliver(HttpSDKRequest& request, const Callback& back, const std::string& text);

    /// The re-sends so far, by request.
    std::map<std::string, int> m_timeOutDic;
};

}  // namespace Torvane::SDK

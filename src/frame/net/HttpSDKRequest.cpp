#include "frame/net/HttpSDKRequest.h"

#include <stdexcept>

#include "frame/util/GameUtils.h"
#include "platform/runtime/Runtime.h"

namespace Torvane::SDK {
namespace {

using Header = platform::WebHeaders::value_type;

}  // namespace

HttpSDKRequest::HttpSDKRequest() : uuid(GameUtils::getuuId()) {}

void HttpSDKRequest::SetRequestHeader(const std::string& name, std::string value) {
    const auto found = std::ranges::find(headerDic, name, &Header::first);
    if (found == headerDic.end()) {
        headerDic.emplace_back(name, std::move(value));
    } else {
        found->second = std::move(value);
    }
}

std::optional<std::string> HttpSDKRequest::GetRequestHeader(const std::string& name) const {
    const auto found = std::ranges::find(headerDic, name, &Header::first);
    return found == headerDic.end() ? std::nullopt : std::optional(found->second);
}

platform::WebClient::Id HttpSDKRequest::Send(platform::Action ended) {
    Dispose();
    try {
        m_running = platform::TheWeb().Send(
            {.method = method, .url = uri, .headers = headerDic, .body = updata, .timeoutSeconds = timeout},
            [self = shared_from_this(), ended = std::move(ended)](const platform::WebResponse& response) {
                self->m_running.reset();
                self->m_response = response;
                platform::Call(ended);
            });
        return *m_running;
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("发送请求失败:") + error.what());
    }
}

void HttpSDKRequest::Dispose() {
    m_response.reset();
    if (const auto running = std::exchange(m_running, std::nullopt)) platform::TheWeb().Abort(*running);
}

}  // namespace Torvane::SDK

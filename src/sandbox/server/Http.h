#pragma once

#include <string>
#include <string_view>

#include "platform/json/Json.h"
#include "platform/web/WebClient.h"

namespace sandbox {

struct HttpRequest {
    std::string method;
    /// As it was sent, still percent-encoded.
    std::string path;
    std::string query;
    platform::WebHeaders headers;
    std::string body;

    /// Found without regard to case; empty when absent.
    std::string_view Header(std::string_view name) const;
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "text/plain";
    std::string body;
};

/// The name=value pairs of a query as an object of texts, undecoded.
platform::Json QueryPairs(std::string_view query);

}  // namespace sandbox

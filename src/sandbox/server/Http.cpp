/*
 * Looks up request headers and splits queries into name=value pairs.
 */
#include "sandbox/server/Http.h"

#include "platform/text/Strings.h"

namespace sandbox {

std::string_view HttpRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // The first match wins when a header is repeated.
        if (platform::EqualsIgnoreCase(key, name)) return value;
    }
    return {};
}

platform::Json QueryPairs(std::string_view query) {
    platform::Json pairs = platform::Json::Object();
    for (const std::string& pair : platform::Split(query, '&')) {
        const std::size_t equals = pair.find('=');
        // Only the first "=" divides, so "a=b=c" gives "a" the text "b=c"; a piece without "=" is
        // dropped.
        if (equals != std::string::npos) pairs.Set(pair.substr(0, equals), pair.substr(equals + 1));
    }
    return pairs;
}

}  // namespace sandbox

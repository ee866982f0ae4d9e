/*
 * Sets a value deep in a JSON document by recursion: each call takes one name off the path and
 * rebuilds that level around the result.
 */
#include "sandbox/server/JsonPath.h"

#include <algorithm>

#include "platform/text/Numbers.h"

namespace sandbox {

using platform::Json;

Json WithValueAt(Json document, std::string_view dottedPath, Json value) {
    if (dottedPath.empty()) return value;
    const std::string_view name = dottedPath.substr(0, dottedPath.find('.'));
    // The min keeps substr in range at the last name, where no dot follows and the rest is empty.
    const std::string_view rest = dottedPath.substr(std::min(name.size() + 1, dottedPath.size()));

    const std::optional<int> index = platform::ParseInt(name);
    // A number counts as an index only in an array; elsewhere it is a member's name.
    if (!document.IsArray() || !index) {
        document.Set(name, WithValueAt(document[name], rest, std::move(value)));
        return document;
    }
    std::vector<Json> items = document.Items();
    Json& item = static_cast<std::size_t>(*index) < items.size() ? items[*index] : items.emplace_back();
    item = WithValueAt(item, rest, std::move(value));
    return Json::Array(std::move(items));
}

}  // namespace sandbox

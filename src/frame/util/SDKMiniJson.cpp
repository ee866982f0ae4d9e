/*
 * Reads JSON into records and turns malformed input into a warning and an empty result.
 * `Deserialize` parses first and then lets `Read` fill the value.
 */
#include "frame/util/SDKMiniJson.h"

#include "platform/log/Log.h"
#include "platform/text/Strings.h"

namespace Torvane::SDK {
namespace {

void Warn(const std::string& reason) {
    platform::Log::Warning("JSON解析异常:" + reason);
}

}  // namespace

bool SDKMiniJson::Read(const platform::Json& json, platform::FieldRef target) {
    if (json.IsNull()) return false;
    try {
        target.read(json, target.address);
        return true;
    } catch (const platform::JsonError& error) {
        Warn(error.what());
        return false;
    }
}

platform::Json SDKMiniJson::Parse(std::string_view text) {
    // Blank text yields null before the parser can complain, so no warning is logged.
    if (platform::TrimView(text).empty()) return {};
    std::string error;
    std::optional<platform::Json> json = platform::Json::Parse(text, &error);
    if (!json) Warn(error);
    // A failed parse becomes null too, which `Read` turns down silently, so one bad text gives one
    // warning.
    return std::move(json).value_or(nullptr);
}

}  // namespace Torvane::SDK

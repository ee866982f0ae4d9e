#pragma once

#include "platform/json/Record.h"

namespace Torvane::SDK {

class SDKMiniJson {
public:
    /// An absent value gives the empty text.
    template <class T>
    static std::string Serialize(const T& obj) {
        const platform::Json json = platform::ToJson(obj);
        return json.IsNull() ? "" : json.Dump();
    }

    /// Never throws: a text that is no T gives nothing and a warning. The empty text and "null" just give nothing.
    template <class T>
    static std::optional<T> Deserialize(std::string_view json) {
        T value{};
        return Read(Parse(json), value) ? std::optional<T>(std::move(value)) : std::nullopt;
    }

    /// The second half of `Deserialize`, for a caller that has the document already. May leave `target` half read.
    static bool Read(const platform::Json& json, platform::FieldRef target);

private:
    static platform::Json Parse(std::string_view text);
};

}  // namespace Torvane::SDK

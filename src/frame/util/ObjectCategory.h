#pragma once

#include "platform/json/Record.h"

namespace Torvane::SDK {

class ObjectCategory {
public:
    static constexpr std::string_view OtherSplit = ",";

    /// Copies between two records by field name; a field that is absent in `obj` keeps T's default. Throws
    /// `platform::JsonError` when a value does not fit.
    template <class T, class Source>
    static T Convert(const Source& obj) {
        T converted{};
        platform::ReadJson(platform::ToJson(obj), converted);
        return converted;
    }

    /// The amount in the local currency. Throws when it is no number.
    static std::string Localization(std::string_view amount);
    /// Reads a number whose thousands may be separated by commas. Throws when it is none.
    static float SafeParse(std::string_view amount);
};

}  // namespace Torvane::SDK

#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/Enum.h"
#include "platform/json/Json.h"
#include "platform/text/Format.h"

namespace Torvane::SDK {

/// A name, key or value of a tracked event: a text, number, truth value or enumeration member, or nothing.
class TrackValue {
public:
    TrackValue(std::nullptr_t = nullptr) {}
    TrackValue(const char* text) {
        if (text) m_text = text;
    }
    TrackValue(std::string_view text) : m_text(text) {}
    TrackValue(std::string text) : m_text(std::move(text)) {}
    template <class T>
    requires std::is_arithmetic_v<T> TrackValue(T number) : m_text(platform::DefaultText(number)) {}
    template <platform::DescribedEnum E>
    TrackValue(E member) : m_text(platform::NameOf(member)) {}
    template <class T>
    TrackValue(const std::optional<T>& value) : TrackValue(value ? TrackValue(*value) : TrackValue()) {}

    const std::optional<std::string>& Text() const { return m_text; }

private:
    std::optional<std::string> m_text;
};

/// Texts by key, in the order they were first set.
class EventMap {
public:
    using Entry = std::pair<std::string, std::string>;
    struct Pair {
        Pair(TrackValue pairKey, TrackValue pairValue) : key(std::move(pairKey)), value(std::move(pairValue)) {}

        TrackValue key;
        TrackValue value;
    };

    EventMap() = default;
    EventMap(std::initializer_list<Pair> pairs);

    /// Without a key nothing is set. A value that is nothing becomes "null".
    EventMap& Set(const TrackValue& key, const TrackValue& value);
    /// Null for a missing key.
    const std::string* Find(std::string_view key) const;
    const std::vector<Entry>& Entries() const { return m_entries; }
    platform::Json ToJson() const;

    bool operator==(const EventMap&) const = default;

private:
    std::vector<Entry> m_entries;
};

/// What comes with a tracked event: pairs, as in `{{"ad_need", 1}, {"result", "0"}}`, a map, or `std::nullopt` for an
/// event without one. No pairs at all make an empty map.
class TrackArgs {
public:
    TrackArgs() = default;
    TrackArgs(std::initializer_list<EventMap::Pair> pairs) : m_map(EventMap(pairs)) {}
    TrackArgs(EventMap map) : m_map(std::move(map)) {}
    TrackArgs(std::optional<EventMap> map) : m_map(std::move(map)) {}
    TrackArgs(std::nullopt_t) : m_map(std::nullopt) {}

    /// Keys and values in turn. A single value gives no map; any other odd number is malformed.
    static TrackArgs Alternating(const std::vector<TrackValue>& values);

    /// Makes the map if there is none.
    TrackArgs& Add(const TrackValue& key, const TrackValue& value);

    const std::optional<EventMap>& Map() const { return m_map; }
    /// An event with such arguments is not tracked at all.
    bool IsMalformed() const { return m_malformed; }

private:
    std::optional<EventMap> m_map = EventMap();
    bool m_malformed = false;
};

}  // namespace Torvane::SDK

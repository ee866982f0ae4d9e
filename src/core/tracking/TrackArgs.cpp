#include "core/tracking/TrackArgs.h"

#include <algorithm>

namespace Torvane::SDK {

EventMap::EventMap(std::initializer_list<Pair> pairs) {
    for (const Pair& pair : pairs) Set(pair.key, pair.value);
}

EventMap& EventMap::Set(const TrackValue& key, const TrackValue& value) {
    if (!key.Text()) return *this;
    auto entry = std::ranges::find(m_entries, *key.Text(), &Entry::first);
    if (entry == m_entries.end()) entry = m_entries.emplace(entry, *key.Text(), "");
    entry->second = value.Text().value_or("null");
    return *this;
}

const std::string* EventMap::Find(std::string_view key) const {
    const auto entry = std::ranges::find(m_entries, key, &Entry::first);
    return entry == m_entries.end() ? nullptr : &entry->second;
}

platform::Json EventMap::ToJson() const {
    platform::Json object = platform::Json::Object();
    for (const auto& [key, value] : m_entries) object.Set(key, value);
    return object;
}

TrackArgs TrackArgs::Alternating(const std::vector<TrackValue>& values) {
    if (values.size() == 1) return std::nullopt;
    TrackArgs args;
    args.m_malformed = values.size() % 2 != 0;
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) args.Add(values[i], values[i + 1]);
    return args;
}

TrackArgs& TrackArgs::Add(const TrackValue& key, const TrackValue& value) {
    if (!m_map) m_map.emplace();
    m_map->Set(key, value);
    return *this;
}

}  // namespace Torvane::SDK

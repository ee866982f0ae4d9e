/*
 * Keeps the settings in a sorted map and stores them as one JSON object. The file is loaded once,
 * on construction; after that, getters and setters touch just the map. Setters raise a flag when
 * something really changes, and saving does nothing without it.
 */
#include "platform/storage/Prefs.h"

#include <cmath>

#include "platform/storage/DataFolder.h"
#include "platform/text/Strings.h"

namespace platform {
namespace {

constexpr auto kToJson = [](const auto& value) { return Json(value); };

}  // namespace

Prefs::Prefs(DataFolder& folder) : m_folder(folder) {
    if (!folder.Exists(kFileName) || Load(folder.Read(kFileName).value_or(""))) return;
    // A failed Load may already have stored the members that came before the one it refused.
    m_values.clear();
    folder.SetAside(kFileName);
}

Prefs::~Prefs() {
    SaveIfChanged();
}

bool Prefs::Load(std::string_view text) {
    const std::optional<Json> store = Json::Parse(text);
    if (!store || !store->IsObject()) return false;
    for (const auto& [key, value] : store->Members()) {
        if (value.IsString()) {
            m_values[key] = value.Text();
        } else if (value.IsInteger() && value.AsInt()) {
            m_values[key] = *value.AsInt();
        } else if (value.AsFloat()) {
            // Also reached by an integer for which AsInt gives nothing.
            m_values[key] = *value.AsFloat();
        } else {
            // One member of another kind makes the whole store count as unreadable.
            return false;
        }
    }
    return true;
}

std::string Prefs::Serialize(const Values& values) {
    std::vector<std::string> lines;
    for (const auto& [key, value] : values) {
        std::string text = std::visit(kToJson, value).Dump();
        // The point is what makes a whole float a float again when it is loaded.
        if (std::holds_alternative<float>(value) && !Contains(text, ".")) text += ".0";
        lines.push_back("  " + Json(key).Dump() + ": " + text);
    }
    return "{\n" + Join(lines, ",\n") + "\n}\n";
}

// A missing key and a value of another kind both give null, which is how the getters come to their
// fallback.
template <class T>
const T* Prefs::Find(std::string_view key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Prefs::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

Json Prefs::Raw(std::string_view key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? Json() : std::visit(kToJson, found->second);
}

bool Prefs::Has(std::string_view key) const {
    return m_values.contains(key);
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    // JSON has no number for infinity or NaN. NaN also differs from itself, so setting it again
    // would count as a change each time.
    Set(key, std::isfinite(value) ? value : 0.f);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Prefs::Set(std::string_view key, Value value) {
    const auto [entry, isNew] = m_values.try_emplace(std::string(key));
    // A new key starts out as the integer 0, so comparing values alone would miss a new key that
    // is set to 0.
    m_changed |= isNew || entry->second != value;
    entry->second = std::move(value);
}

void Prefs::Delete(std::string_view key) {
    m_changed |= m_values.erase(std::string(key)) > 0;
}

void Prefs::SaveIfChanged() {
    // Clears the flag as it reads it, so the destructor writes nothing more after a save unless a
    // value has changed since.
    if (!std::exchange(m_changed, false)) return;
    // The producer gets its own copy of the map, as it may run on the writer's thread while this
    // store changes or after it is gone.
    m_folder.Write(kFileName, [values = m_values] { return Serialize(values); });
}

}  // namespace platform

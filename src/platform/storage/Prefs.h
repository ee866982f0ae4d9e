#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/json/Json.h"

namespace platform {

class DataFolder;

/// The key-value settings store. A key holds one integer, float or text; reading it as another kind gives the fallback.
class Prefs {
public:
    static constexpr const char* kFileName = "prefs.json";

    /// A store that cannot be read is set aside, and this one starts empty. `folder` must outlive it.
    explicit Prefs(DataFolder& folder);
    /// Saves.
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    /// Stored as the integers 1 and 0; only 1 reads as true.
    bool GetBool(std::string_view key, bool fallback = false) const { return GetInt(key, fallback) == 1; }
    /// Null for a missing key.
    Json Raw(std::string_view key) const;
    bool Has(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    /// A value that is not finite is stored as 0.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void SetBool(std::string_view key, bool value) { SetInt(key, value); }
    void Delete(std::string_view key);

    /// Hands what has changed to the folder's writer, without waiting for the disk.
    void Save() { SaveIfChanged(); }
    void SaveIfChanged();

private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static std::string Serialize(const Values& values);
    bool Load(std::string_view text);
    void Set(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key) const;

    DataFolder& m_folder;
    Values m_values;
    bool m_changed = false;
};

}  // namespace platform

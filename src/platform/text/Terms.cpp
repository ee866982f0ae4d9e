/*
 * Loads tables of texts from JSON files into one map and looks terms up in it. The constructor
 * merges the English folder first and the requested language over it, so the fallback is settled
 * at loading and Get needs a single search. After that the map is no longer changed.
 */
#include "platform/text/Terms.h"

#include <fmt/core.h>

#include <set>

#include "platform/json/Record.h"
#include "platform/storage/Files.h"

namespace platform {
namespace {

constexpr std::string_view kFallbackCode = "en";

constexpr std::pair<std::string_view, std::string_view> kLanguageNames[] = {
    {"de", "German"},     {"en", "English"},  {"es", "Spanish"},    {"fr", "French"},
    {"id", "Indonesian"}, {"ja", "Japanese"}, {"ko", "Korean"},     {"pt", "Portuguese"},
    {"ru", "Russian"},    {"th", "Thai"},     {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

}  // namespace

Terms::Terms(const std::filesystem::path& folder, std::string languageCode) : m_languageCode(std::move(languageCode)) {
    Merge(folder / kFallbackCode);
    // A dot or slash could lead out of the folder, as "../x" would, and an empty code would name
    // the folder itself. Such codes get the English texts alone.
    const bool namesAFolder = !m_languageCode.empty() && m_languageCode.find_first_of("./") == std::string::npos;
    if (namesAFolder && m_languageCode != kFallbackCode) Merge(folder / m_languageCode);
}

void Terms::Merge(const std::filesystem::path& folder) {
    // With an error code, a folder that does not exist gives an empty iteration instead of an
    // exception, so a language without texts keeps the English ones.
    std::error_code missing;
    // Directory order is unspecified; the sorted set makes the file with the later name win
    // whenever two define the same term.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        if (entry.path().extension() == ".json") files.insert(entry.path());
    }

    for (const std::filesystem::path& file : files) {
        std::string error;
        auto texts = FromJsonText<std::map<std::string, std::string>>(ReadFile(file).value_or(""), &error);
        if (!texts) throw std::runtime_error(fmt::format("Cannot read the texts in {}: {}", file.string(), error));
        for (auto& [term, text] : *texts) m_texts[term] = std::move(text);
    }
}

std::string Terms::Get(std::string_view term) const {
    const auto found = m_texts.find(term);
    return found == m_texts.end() ? std::string(term) : found->second;
}

bool Terms::Has(std::string_view term) const {
    return m_texts.contains(term);
}

std::string Terms::LanguageName() const {
    for (const auto& [code, name] : kLanguageNames) {
        if (code == m_languageCode) return std::string(name);
    }
    return "Unknown";
}

}  // namespace platform

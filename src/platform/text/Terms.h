#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform {

/// The localised texts of one language. Each `<folder>/<code>/*.json` is a flat object of term to text.
class Terms {
public:
    /// Throws, naming the file, when one is no such object.
    Terms(const std::filesystem::path& folder, std::string languageCode);

    /// The language's own text, else the English one, else the term itself.
    std::string Get(std::string_view term) const;
    bool Has(std::string_view term) const;

    /// As it was asked for, also when no texts exist in that language.
    const std::string& LanguageCode() const { return m_languageCode; }
    /// In English: "Indonesian" for "id". "Unknown" for a code without a name here.
    std::string LanguageName() const;

private:
    void Merge(const std::filesystem::path& folder);

    std::string m_languageCode;
    std::map<std::string, std::string, std::less<>> m_texts;
};

}  // namespace platform

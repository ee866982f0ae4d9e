/*
 * Wraps an RE2 pattern that the constructor compiles once and the const methods then share.
 */
#include "platform/text/Regex.h"

#include <re2/re2.h>

#include <stdexcept>

namespace platform {

Regex::Regex(std::string_view pattern) {
    // Latin1 makes every byte one character, so a dot matches a single byte of a longer UTF-8
    // character.
    RE2::Options options(RE2::Latin1);
    options.set_log_errors(false);
    m_compiled = std::make_unique<RE2>(pattern, options);
    if (!m_compiled->ok()) throw std::invalid_argument("Bad regular expression: " + m_compiled->error());
}

// Defined here because unique_ptr needs the complete RE2 type to delete it, and the header merely
// declares that type.
Regex::~Regex() = default;

bool Regex::IsMatch(std::string_view text) const {
    return RE2::PartialMatch(text, *m_compiled);
}

std::vector<std::string> Regex::Search(std::string_view text) const {
    const int count = m_compiled->NumberOfCapturingGroups() + 1;
    std::vector<re2::StringPiece> groups(count);
    if (!m_compiled->Match(text, 0, text.size(), RE2::UNANCHORED, groups.data(), count)) return {};

    std::vector<std::string> texts;
    texts.reserve(groups.size());
    // A group that took no part becomes an empty string: "(a)|b" on "b" gives "b" and "".
    for (const re2::StringPiece& group : groups) texts.emplace_back(group.begin(), group.end());
    return texts;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    std::string result(text);
    RE2::GlobalReplace(&result, *m_compiled, replacement);
    return result;
}

}  // namespace platform

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace re2 {
class RE2;
}

namespace platform {

/// A regular expression that takes linear time and constant stack, whatever the text. It works on bytes, so a text need
/// not be valid UTF-8.
class Regex {
public:
    /// Throws `std::invalid_argument` for a bad pattern.
    explicit Regex(std::string_view pattern);
    ~Regex();

    /// Anywhere in the text; anchor the pattern to test all of it.
    bool IsMatch(std::string_view text) const;
    /// The first match followed by its groups, or nothing at all.
    std::vector<std::string> Search(std::string_view text) const;
    /// Replaces every match. In `replacement`, \1 to \9 are its groups.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    std::unique_ptr<re2::RE2> m_compiled;
};

}  // namespace platform

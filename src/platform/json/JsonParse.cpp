// The only file that includes the JSON library, which is slow to compile.
#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/json/Json.h"

namespace platform {

/// Makes a document from the events of the library's parser, whose naming it follows.
class JsonBuilder {
public:
    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(std::int64_t value) { return Add(value); }
    bool number_unsigned(std::uint64_t value) {
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(std::string& text) { return Add(std::move(text)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Json::Object()); }
    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        m_open.back().name = std::move(name);
        return true;
    }

    // The library's own message quotes the text, which may hold a secret.
    bool parse_error(std::size_t position, const std::string&, const std::exception&) {
        error = fmt::format("not well-formed JSON at byte {}", position);
        return false;
    }

    Json document;
    std::string error;

private:
    struct Container {
        Json value;
        std::string name;
        /// Finds a repeated name without a search, which would make a huge object take quadratic time.
        std::unordered_map<std::string, std::size_t> places;
    };

    bool Open(Json empty) {
        if (m_open.size() == Json::kMaxDepth) {
            error = fmt::format("JSON nested deeper than {} levels", Json::kMaxDepth);
            return false;
        }
        m_open.push_back({std::move(empty)});
        return true;
    }

    bool Close() {
        Json closed = std::move(m_open.back().value);
        m_open.pop_back();
        return Add(std::move(closed));
    }

    bool Add(Json value) {
        if (m_open.empty()) {
            document = std::move(value);
        } else if (Container& parent = m_open.back(); parent.value.IsArray()) {
            parent.value.Push(std::move(value));
        } else {
            auto& members = parent.value.m_members;
            const auto [place, isNew] = parent.places.try_emplace(parent.name, members.size());
            if (isNew) members.emplace_back(std::move(parent.name), nullptr);
            members[place->second].second = std::move(value);
        }
        return true;
    }

    std::vector<Container> m_open;
};

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    JsonBuilder builder;
    // The library takes a zero byte for the end of the text, and would accept whatever follows it.
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos) {
        builder.parse_error(zero + 1, {}, {});
    } else if (nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) {
        return std::move(builder.document);
    }
    if (error) *error = builder.error;
    return std::nullopt;
}

}  // namespace platform

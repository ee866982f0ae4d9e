/*
 * Stores, reads, edits and writes JSON values. One class serves every kind: a tag says which of
 * the fields counts, and the others keep their defaults, which the readers and the comparison rely
 * on. Failed lookups by index or name give one shared null, so they can be chained. Set and Push
 * turn a value of another kind into an object or array first. Writing and cutting walk the tree
 * recursively, each carrying one string along.
 */
#include "platform/json/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/text/Unicode.h"

namespace platform {
namespace {

// The first double past the range of int64. The largest int64 has no exact double, so the bound is
// tested with >= against this.
constexpr double kTwoToThe63 = 9223372036854775808.0;

// Lives until the program ends, so a reference to it does not dangle. Looking inside it finds
// nothing and gives it back again.
const Json& Null() {
    static const Json null;
    return null;
}

// Bytes from 0x80 up are not plain, which sends them through PopCodePoint to be decoded.
bool IsPlainAscii(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= ' ' && byte < 0x80 && c != '"' && c != '\\';
}

void AppendEscaped(std::string& out, char32_t character) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    switch (character) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: break;
    }
    if (character >= ' ') return AppendUtf8(out, character);
    out += "\\u00";
    out += kHexDigits[character >> 4];
    out += kHexDigits[character & 15];
}

// Plain characters are copied in runs: an analytics batch is one text of tens of kilobytes, written within a frame.
void AppendQuoted(std::string& out, std::string_view text) {
    // A long text gets its room at once, with some to spare for escapes, instead of being copied as it grows.
    if (out.size() + text.size() > 2 * out.capacity()) out.reserve(out.size() + text.size() + text.size() / 2);
    out += '"';
    while (!text.empty()) {
        std::size_t plain = 0;
        while (plain < text.size() && IsPlainAscii(text[plain])) ++plain;
        out += text.substr(0, plain);
        text.remove_prefix(plain);
        // The run stopped either at the end or at a character that needs decoding or escaping.
        if (!text.empty()) AppendEscaped(out, PopCodePoint(text));
    }
    out += '"';
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
// Bool and Integer share m_integer, a truth value being 0 or 1. Arrays and objects pass 0.
Json::Json(Kind kind, std::int64_t integer) : m_kind(kind), m_integer(integer) {}
Json::Json(float value) : Json(Widen(value)) {}
Json::Json(double value) : m_kind(Kind::Real), m_real(value) {}
// Without this overload a literal would be ambiguous between string_view and string.
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(std::string text) : m_kind(Kind::String), m_text(std::move(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// By value, so that a document can be assigned one of its own parts.
Json& Json::operator=(Json other) noexcept {
    m_kind = other.m_kind;
    m_integer = other.m_integer;
    m_real = other.m_real;
    // The old contents move into the parameter and are freed with it, after the new ones are in
    // place.
    m_text.swap(other.m_text);
    m_items.swap(other.m_items);
    m_members.swap(other.m_members);
    return *this;
}

Json Json::Array(std::vector<Json> items) {
    Json array(Kind::Array, 0);
    array.m_items = std::move(items);
    return array;
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object(Kind::Object, 0);
    // Going through Set makes a repeated name replace the earlier value: a=1, b=2, a=3 gives a=3,
    // b=2.
    for (const auto& [name, value] : members) object.Set(name, value);
    return object;
}

std::string Json::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

void Json::DumpTo(std::string& out) const {
    switch (m_kind) {
        case Kind::Null: out += "null"; break;
        case Kind::Bool: out += m_integer ? "true" : "false"; break;
        case Kind::Integer: out += NumberText(m_integer); break;
        case Kind::Real: out += std::isfinite(m_real) ? NumberText(m_real) : "null"; break;
        case Kind::String: AppendQuoted(out, m_text); break;
        case Kind::Array:
            out += '[';
            for (const Json& item : m_items) {
                // The address tells the first item, which gets no comma before it.
                if (&item != m_items.data()) out += ',';
                item.DumpTo(out);
            }
            out += ']';
            break;
        case Kind::Object:
            out += '{';
            for (const Member& member : m_members) {
                if (&member != m_members.data()) out += ',';
                AppendQuoted(out, member.first);
                out += ':';
                member.second.DumpTo(out);
            }
            out += '}';
            break;
    }
}

std::optional<bool> Json::AsBool() const {
    if (IsBool()) return m_integer != 0;
    // Numbers and numeric texts both come this way. A 2 is no truth value here and falls through
    // to the text, which is empty for anything but a string.
    if (const auto number = AsInt(); number && (*number == 0 || *number == 1)) return *number == 1;
    return ParseBool(m_text);
}

std::optional<int> Json::AsInt() const {
    const auto wide = AsInt64();
    if (!wide || !std::in_range<int>(*wide)) return std::nullopt;
    return static_cast<int>(*wide);
}

std::optional<std::int64_t> Json::AsInt64() const {
    if (IsInteger()) return m_integer;
    // Tried before the double, which would round: "9007199254740993" would come out as
    // 9007199254740992.
    if (const auto exact = ParseInt64(m_text)) return exact;
    const auto real = AsDouble();
    // 2.0 gives 2 and 2.5 gives nothing. NaN fails the comparison with itself, and infinity the
    // range check.
    if (!real || *real != std::trunc(*real) || std::abs(*real) >= kTwoToThe63) return std::nullopt;
    return static_cast<std::int64_t>(*real);
}

std::optional<float> Json::AsFloat() const {
    const auto real = AsDouble();
    // Converting a double beyond the range of float is undefined, so it is refused first. NaN
    // passes through.
    if (!real || std::abs(*real) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*real);
}

std::optional<double> Json::AsDouble() const {
    if (IsInteger()) return static_cast<double>(m_integer);
    if (IsNumber()) return m_real;
    return ParseDouble(m_text);
}

std::optional<std::string> Json::AsString() const {
    // Null gives nothing here, while Text gives the empty text for it. Numbers and truth values
    // take their JSON spelling.
    if (IsNull() || IsArray() || IsObject()) return std::nullopt;
    return Text();
}

std::string Json::Text() const {
    return IsString() || IsNull() ? m_text : Dump();
}

void Json::KeepFirst(std::size_t most, std::string_view context, CutNotice cut) {
    std::string where;
    KeepFirst(most, where, context, cut);
}

void Json::KeepFirst(std::size_t most, std::string& where, std::string_view context, CutNotice cut) {
    // The notice comes before the cut, while Size still tells what was held. With `most` 2,
    // {"data":{"list":[1,2,3]}} reports "data.list" and 3.
    if (Size() > most) cut(context, where, Size());
    // The check matters because resize would otherwise fill a short array up with nulls. Cutting
    // before the descent spares walking what is dropped.
    if (m_items.size() > most) m_items.resize(most);
    if (m_members.size() > most) m_members.resize(most);
    // Each step is appended to the shared path and cut off again at this length, so siblings start
    // from the same prefix.
    const std::size_t outer = where.size();
    for (std::size_t index = 0; index < m_items.size(); ++index) {
        where.append("[").append(std::to_string(index)).append("]");
        m_items[index].KeepFirst(most, where, context, cut);
        where.resize(outer);
    }
    for (auto& [name, value] : m_members) {
        where.append(outer == 0 ? "" : ".").append(name);
        value.KeepFirst(most, where, context, cut);
        where.resize(outer);
    }
}

std::size_t Json::Size() const {
    // At most one of the two is filled, and neither for a plain value.
    return m_items.size() + m_members.size();
}

// The pointer leads into m_members, so adding or removing members can invalidate it.
const Json* Json::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_members, name, &Member::first);
    return found == m_members.end() ? nullptr : &found->second;
}

const Json* Json::FindIgnoreCase(std::string_view name) const {
    // With "ID" before "id", asking for "id" still gives the second. Without an exact match the
    // earliest wins.
    if (const Json* exact = Find(name)) return exact;
    for (const auto& [candidate, value] : m_members) {
        if (EqualsIgnoreCase(candidate, name)) return &value;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
    const Json* found = Find(name);
    return found ? *found : Null();
}

const Json& Json::operator[](std::size_t index) const {
    // An object has no items, so an index into one gives null, not a member.
    return index < m_items.size() ? m_items[index] : Null();
}

Json& Json::Set(std::string_view name, Json value) {
    // Whatever a value of another kind held is dropped here. `value` is already a separate object,
    // so it may be a copy of this very document.
    if (!IsObject()) *this = Object();
    const auto found = std::ranges::find(m_members, name, &Member::first);
    if (found == m_members.end()) {
        m_members.emplace_back(name, std::move(value));
    } else {
        found->second = std::move(value);
    }
    return *this;
}

bool Json::Remove(std::string_view name) {
    const auto found = std::ranges::find(m_members, name, &Member::first);
    if (found == m_members.end()) return false;
    // Later members move up, which keeps their order.
    m_members.erase(found);
    return true;
}

Json& Json::Push(Json item) {
    if (!IsArray()) *this = Array();
    m_items.push_back(std::move(item));
    return *this;
}

bool Json::operator==(const Json& other) const {
    // Integer 1 equals real 1.0. Both sides are compared as doubles, so integers beyond 2^53 are
    // rounded first.
    if (m_kind != other.m_kind) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    // Fields that the kind does not use hold the same defaults on both sides, so comparing them
    // all needs no switch.
    return m_integer == other.m_integer && m_real == other.m_real && m_text == other.m_text &&
           m_items == other.m_items && m_members == other.m_members;
}

}  // namespace platform

#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// A JSON value. Objects keep their order. Reading never fails: what is not there reads as null or empty, so
/// `reply["data"]["list"][0].AsInt()` is safe whatever the reply holds.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
    using Member = std::pair<std::string, Json>;

    /// A text nested deeper is refused, which keeps every walk over a document off the end of the stack.
    static constexpr std::size_t kMaxDepth = 64;

    Json();
    Json(std::nullptr_t);
    Json(std::same_as<bool> auto value) : Json(Kind::Bool, value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Json(T value) : Json(Kind::Integer, static_cast<std::int64_t>(value)) {}
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(std::vector<Json> items = {});
    static Json Object(std::initializer_list<Member> members = {});

    /// Nothing for a text that is not exactly one JSON value; `error` then says why, without quoting the text.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    /// Without blanks. Bytes that are not UTF-8 become U+FFFD, and numbers that are not finite become null.
    std::string Dump() const;

    Kind GetKind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsBool() const { return m_kind == Kind::Bool; }
    bool IsInteger() const { return m_kind == Kind::Integer; }
    bool IsNumber() const { return m_kind == Kind::Integer || m_kind == Kind::Real; }
    bool IsString() const { return m_kind == Kind::String; }
    bool IsArray() const { return m_kind == Kind::Array; }
    bool IsObject() const { return m_kind == Kind::Object; }

    /// Lenient: a number may be a numeric text, a truth value may be 0, 1, "true" or "false", and a text may be a
    /// number or a truth value. An integer must be whole and within range.
    std::optional<bool> AsBool() const;
    std::optional<int> AsInt() const;
    std::optional<std::int64_t> AsInt64() const;
    std::optional<float> AsFloat() const;
    std::optional<double> AsDouble() const;
    std::optional<std::string> AsString() const;
    /// A text as it is, null as the empty text, and anything else as JSON.
    std::string Text() const;

    const std::vector<Json>& Items() const { return m_items; }
    const std::vector<Member>& Members() const { return m_members; }
    /// Of items or members.
    std::size_t Size() const;

    const Json* Find(std::string_view name) const;
    /// Prefers the exact name.
    const Json* FindIgnoreCase(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const Json& operator[](std::string_view name) const;
    const Json& operator[](std::size_t index) const;

    /// Makes this an object if it is none. A name that is there keeps its place.
    Json& Set(std::string_view name, Json value);
    bool Remove(std::string_view name);
    /// Makes this an array if it is none.
    Json& Push(Json item);

    /// Heard of each array or object that `KeepFirst` cut: where it is, as "data.list[2].rewards", and how many items
    /// or members it held.
    using CutNotice = void (*)(std::string_view context, const std::string& where, std::size_t held);
    /// Keeps the first `most` items of every array and members of every object, at any depth.
    void KeepFirst(std::size_t most, std::string_view context, CutNotice cut);

    /// Numbers compare by value, and members in order.
    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    Json(Kind kind, std::int64_t integer);
    void DumpTo(std::string& out) const;
    void KeepFirst(std::size_t most, std::string& where, std::string_view context, CutNotice cut);

    Kind m_kind = Kind::Null;
    std::int64_t m_integer = 0;
    double m_real = 0;
    std::string m_text;
    std::vector<Json> m_items;
    std::vector<Member> m_members;
};

}  // namespace platform
